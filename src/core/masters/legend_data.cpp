/*
 * Looks up achievements and records the earned ones in the player's sorted m_LegendRecord,
 * ignoring unknown ids and repeats.
 */
#include "core/legend_data.h"

#include "core/game_main.h"
#include "core/master_row.h"
#include "core/player_data.h"
#include "engine/scene/object.h"
#include "menus/collection/menu_collection.h"

LegendData::LegendData(const MasterRow& row)
    : m_LegendId(row.Int(C_DATA_COL_ID)), m_nLegendName(row.Text(C_DATA_COL_NAME)),
      m_nBefString(row.Text(C_DATA_COL_BEF)), m_nAftString(row.Text(C_DATA_COL_AFT))
{
}

Ref<LegendData> LegendData::GetFromMaster(int index)
{
    return GameMain::m_LegendMaster.FindIf([index](const auto& legend) { return legend->m_LegendId == index; });
}

void LegendData::SetCollection(int legendType, int index)
{
    // Type 2 with index 45 gives 200045. An index of kIdsPerType or more would run into the next
    // type's ids.
    const int id = legendType * kIdsPerType + index;
    List<int>& earned = *GameMain::m_PlayerData->m_LegendRecord;
    if (!GetFromMaster(id) || earned.Contains(id))
        return;

    earned.Add(id);
    earned.Sort();
    GameMain::m_MenuArray[GameMain::C_MENU_DISP_CLN]->Get<MenuCollection>()->m_LegendUpdateFlg = true;
}
