/*
 * Holds alerts and shows them at once through GameMain::AlertDisp.
 */
#include "core/message_data.h"

#include "core/game_main.h"
#include "core/master_row.h"

MessageData::MessageData(int id, std::string title, std::string message)
    : nId(id), strTitle(std::move(title)), strMessage(std::move(message))
{
}

MessageData::MessageData(const MasterRow& row) : nId(row.Int(0)), strTitle(row.Text(1)), strMessage(row.Text(2)) {}

void MessageData::DispMessage() const
{
    GameMain::AlertDisp(nId, strTitle, strMessage);
}

void MessageData::DispMessage(int position)
{
    // Selects by place in the loaded list, not by nId, so reordering the rows changes which alert
    // appears.
    GameMain::m_MessageMaster[position].DispMessage();
}
