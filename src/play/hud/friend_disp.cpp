/*
 * Keeps one cell per ally and hands each cell its ally, from which the cell rewrites its own texts
 * every frame. Cells are matched to allies by position alone, so a cell may show a different ally
 * from one frame to the next.
 */
#include "play/hud/friend_disp.h"

#include "core/game_main.h"
#include "core/option_data.h"
#include "core/status.h"
#include "core/text_edit.h"
#include "engine/scene/registry.h"
#include "floor/map_data.h"
#include "units/friend_data.h"
#include "units/unit_data.h"

namespace {

const auto list = Register<FriendDisp>("FriendDisp");
const auto entry = Register<FriendDispCell>("FriendDispCell").Handler("SelectButton", &FriendDispCell::SelectButton);

} // namespace

void FriendDisp::Update()
{
    const List<Ref<FriendData>>& allies = GameMain::Map()->m_FriendArray;
    while (m_ButtonArray.Count() < allies.Count()) {
        const Handle<Object> cells = Owner()->Find("CellPanel");
        m_ButtonArray.Add(Instantiate("Prefab/FriendDispCell", cells));
        // Applied again after each new cell, so that the cell just added also gets the friend
        // panel's options.
        OptionData::TextButtonSetting(cells, *GameMain::m_OptionData->m_UI_Friend);
    }
    // Dropping the last cell is enough whichever ally left, since the loop below deals the allies
    // out again.
    while (m_ButtonArray.Count() > allies.Count()) {
        Destroy(m_ButtonArray.Last());
        m_ButtonArray.Resize(m_ButtonArray.Count() - 1);
    }
    for (int i = 0; i < allies.Count(); ++i)
        m_ButtonArray[i]->Get<FriendDispCell>()->m_Friend = allies[i];
}

void FriendDispCell::Update()
{
    // Each text has a twin whose name ends in _Back, and both must say the same.
    const auto write = [&](const std::string& name, std::string_view text) {
        TextEdit::SetGuiText(Owner(), name, text);
        TextEdit::SetGuiText(Owner(), name + "_Back", text);
    };
    const UnitData& unit = *m_Friend->m_FriendUnit;
    write("Name", unit.m_strName);
    write("NowHp", std::to_string(unit.m_clsRealStatus->ShownNowHp()));
    write("MaxHp", std::to_string(unit.m_clsRealStatus->m_nMaxHp));
    write("LV", "LV " + std::to_string(unit.m_clsRealStatus->m_nLevel));
}

void FriendDispCell::SelectButton()
{
    GameMain::PetMonsterDisp(m_Friend, false);
}
