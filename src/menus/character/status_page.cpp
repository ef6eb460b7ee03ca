/*
 * Shows the player unit on the status sub-page and handles the buttons there, including the name
 * prompt. UpdateStatus writes the page from the unit's current data, with a placeholder text and
 * an empty picture where a slot holds nothing, so no earlier content lingers. A new name is
 * checked first, then stored, the prompt removed, the game saved, and last of all m_NameSetFlg
 * raised.
 */
#include "actions/item_data.h"
#include "actions/skill_data.h"
#include "core/game_main.h"
#include "core/job.h"
#include "core/player_data.h"
#include "core/popups.h"
#include "core/save_class.h"
#include "core/startup/loding_disp.h"
#include "core/status.h"
#include "core/text_edit.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/ui/input_field.h"
#include "menus/character/menu_character.h"
#include "menus/extra_button.h"
#include "menus/widgets/info_panel.h"
#include "menus/widgets/name_prompt.h"
#include "units/unit_data.h"

#include <fmt/core.h>

namespace {

const auto registered = Register<ExtraButton>("ExtraButton")
                            .Handler("NameChangeButtonSelect", &ExtraButton::NameChangeButtonSelect)
                            .Handler("NameChangeButton_YES", &ExtraButton::NameChangeButton_YES)
                            .Handler("NameChangeButton_No", &ExtraButton::NameChangeButton_No)
                            .Handler("StatusEquipeDetailDisp", &ExtraButton::StatusEquipeDetailDisp)
                            .Handler("DispStatusDetail", &ExtraButton::DispStatusDetail);

constexpr int kLevelWithoutNext = 99;
constexpr const char* kNothing = "なし";

std::string ExperienceToNextLevel(const Status& status)
{
    // The last level, and a level the table has no entry for, have no next step to count towards.
    if (status.m_nLevel == kLevelWithoutNext || !GameMain::m_ExpTable.HasIndex(status.m_nLevel))
        return "-";
    // The entry at the current level is what that level requires, and m_lExp is what has been
    // gained towards it: an entry of 500 with 120 gained shows 380.
    return std::to_string(GameMain::m_ExpTable[status.m_nLevel] - status.m_lExp);
}

void ShowEquipment(Handle<Object> page, const UnitData& unit)
{
    // The same slot number picks the item, its text name and its picture, so m_strEquipeName must
    // follow the order of m_arrEquipe and cover C_EQUIPE_NUM slots.
    for (int slot = 0; slot < GameMain::C_EQUIPE_NUM; ++slot) {
        const Ref<ItemData>& item = unit.m_arrEquipe[slot];
        TextEdit::SetGuiText(page, MenuCharacter::m_strEquipeName[slot], item ? item->GetName() : kNothing);
        info::SetPicture(page, fmt::format("StatusEquipeImage_{}", slot), item ? item->Icon() : Sprite());
    }
}

void ShowSkills(Handle<Object> page, const UnitData& unit)
{
    for (int i = 0; i < GameMain::C_SKILL_NUM; ++i) {
        // The index is tested first, so GetPlayerEquipeSkill is asked about filled slots alone. An
        // equipped id that yields no skill is shown like an empty slot.
        const Ref<SkillData> skill =
            unit.m_arrSkillNo.HasIndex(i) ? GameMain::m_PlayerData->GetPlayerEquipeSkill(i) : nullptr;
        TextEdit::SetGuiText(page, fmt::format("CRSkillValue_{}", i), skill ? skill->m_strName : kNothing);
        info::SetPicture(page, fmt::format("StatusSkillImage_{}", i), skill ? skill->GetImage() : Sprite());
    }
}

} // namespace

void MenuCharacter::UpdateStatus()
{
    const Handle<Object> page = m_objPage[C_SUB_PAGE_STS];
    const UnitData& unit = *GameMain::PlayerUnit();
    const Status& status = *unit.m_clsRealStatus;

    // The unit's portrait is a sheet of several pictures, and this page uses the one at index 1.
    info::SetPicture(page, "CRImage", unit.m_sprImage[1]);
    TextEdit::SetGuiText(page, "CRNameText", unit.m_strName);
    TextEdit::SetGuiText(page, "CRJobText", unit.m_clsJob->m_strName);
    TextEdit::SetGuiText(page, "CRAllExpValue", std::to_string(status.m_lAllExp));
    TextEdit::SetGuiText(page, "CRNowExpValue", std::to_string(status.m_lExp));
    TextEdit::SetGuiText(page, "CRNextExpValue", ExperienceToNextLevel(status));
    info::SetStats(page, "CR", "Value", status);
    ShowEquipment(page, unit);
    ShowSkills(page, unit);
}

void ExtraButton::NameChangeButtonSelect()
{
    popups::Show("Prefab/NameChangeMessage", "NameChangeMessage");
}

// The loading screen's prompt uses this too, in a scene without a message layer.
void ExtraButton::NameChangeButton_YES()
{
    const std::string& name = scene::Require("NCMInput")->Get<InputField>()->GetText();
    // Returning here leaves the prompt open and the old name in place, so the player can correct
    // the input.
    if (name_prompt::Refused(scene::Require("NameChangeMessage"), name))
        return;
    GameMain::PlayerUnit()->m_strName = name;
    // When a message layer exists the prompt closes the same way as with the No button, which also
    // releases the popup; otherwise its object is destroyed directly.
    if (GameMain::m_MessageObject)
        NameChangeButton_No();
    else
        Destroy(scene::Find("NameChangeMessage"));
    SaveClass::DataSave();
    // Raised after the name is stored and the save is called, so code waiting for the flag finds
    // the new name in place.
    LodingDisp::m_NameSetFlg = true;
}

void ExtraButton::NameChangeButton_No()
{
    popups::CloseAndRelease(scene::Find("NameChangeMessage"));
}

void ExtraButton::StatusEquipeDetailDisp(int nIndex)
{
    // nIndex is a slot number below C_EQUIPE_NUM; an empty slot opens nothing.
    if (const Ref<ItemData> item = GameMain::PlayerUnit()->m_arrEquipe[nIndex])
        GameMain::EquipeDetailDisp(item);
}

void ExtraButton::DispStatusDetail()
{
    popups::Show("Prefab/StatusDetailMessage", "StatusDetailMessage");
}
