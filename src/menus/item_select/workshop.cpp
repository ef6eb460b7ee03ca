/*
 * Shared helpers for the crafting dialogs. InDungeon() decides whether a result goes to the log or
 * to an alert, and whether SaveInTown() saves.
 */
#include "menus/item_select/workshop.h"

#include "actions/item_data.h"
#include "core/game_main.h"
#include "core/save_class.h"
#include "core/status.h"
#include "engine/base/numbers.h"
#include "units/unit_data.h"

bool workshop::InDungeon()
{
    return static_cast<bool>(GameMain::m_GameDispObject);
}

bool workshop::IsMaterial(const ItemData& item)
{
    return item.m_nItemDivMain == ItemData::C_MAIN_DIV_SELL || item.IsKind(ItemData::C_SUB_DIV_GLASS);
}

void workshop::Report(std::string_view title, const std::string& text)
{
    if (InDungeon())
        GameMain::SetMessageLog(text);
    else
        MessageData(0, std::string(title), text).DispMessage();
}

void workshop::ReportMade(const std::string& craft, const ItemData& product)
{
    // The coloured form of the name is used only for the log.
    Report(craft + "成功", craft + "により" + (InDungeon() ? product.GetName_Color() : product.GetName()) + "ができた");
}

void workshop::PayStamina(int stamina)
{
    Status& status = *GameMain::PlayerUnit()->m_clsRealStatus;
    // The cost is scaled by the percentage rate and rounded up: 5 stamina at a rate of 50 gives
    // 2.5, so 3 is taken.
    if (status.CheckTypeList(Status::C_TYP_JUTOKU))
        GameMain::SetMessageLog("装備特性・十徳によりスタミナを消費しなかった");
    else
        status.m_nNowStamina -=
            CeilToInt(static_cast<float>(status.m_nStaminaRate) / 100.0f * static_cast<float>(stamina));
}

void workshop::SaveInTown()
{
    if (!InDungeon())
        SaveClass::DataSave();
}
