/*
 * Click handlers for the option buttons, where m_nSubInf holds the value that a button stands for.
 * The three choice handlers go through Choose(), which stores the value, saves the options and
 * marks the button; speed and grid are then also applied to a run in progress. ControlCheck() only
 * sets the static frame counts in UnitData, and OptionDlete() drops the saved options and loads
 * the "loading" scene.
 */
#include "core/game_main.h"
#include "core/option_data.h"
#include "core/save_class.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/ui/toggle.h"
#include "menus/extra_button.h"
#include "menus/other/menu_other.h"
#include "play/game_disp.h"
#include "units/unit_data.h"

namespace {

const auto registered = Register<ExtraButton>("ExtraButton")
                            .Handler("ChangeMoveSpeed", &ExtraButton::ChangeMoveSpeed)
                            .Handler("ChangeItemOnMotion", &ExtraButton::ChangeItemOnMotion)
                            .Handler("ChangeGridDisp", &ExtraButton::ChangeGridDisp)
                            .Handler("ControlCheck", &ExtraButton::ControlCheck)
                            .Handler("OptionDlete", &ExtraButton::OptionDlete);

bool InRun()
{
    return GameMain::m_gameMode == GameMain::C_MODE_DGNMENU;
}

void Choose(int& option, int value, const List<Handle<Object>>& group)
{
    // The option must be written before OptionSave(), or the old value would be saved.
    option = value;
    SaveClass::OptionSave();
    MenuOther::MarkChoice(group, value);
}

} // namespace

void ExtraButton::ChangeMoveSpeed()
{
    Choose(GameMain::m_OptionData->m_SpeedNo, m_nSubInf, MenuOther::Instance()->m_SpeedButton);
    // m_nSubInf also indexes kStepFrames, so each speed button's value must be a valid position
    // there.
    if (InRun())
        GameDisp::ChangeGameSpeed(GameDisp::kStepFrames[m_nSubInf]);
}

void ExtraButton::ChangeItemOnMotion()
{
    Choose(GameMain::m_OptionData->m_ItemOnMotion, m_nSubInf, MenuOther::Instance()->m_ItemButton);
}

void ExtraButton::ChangeGridDisp()
{
    Choose(GameMain::m_OptionData->m_GridDisp, m_nSubInf, MenuOther::Instance()->m_GridButton);
    // The value 1 shows the grid; any other hides it.
    if (InRun())
        GameMain::m_GameDispObject->Find("GridImage")->SetActive(m_nSubInf == 1);
}

void ExtraButton::ControlCheck()
{
    // All four frame counts switch together, so movement, attacks, damage and flight stay at the
    // same setting.
    const bool fast = Owner()->Get<Toggle>()->IsOn();
    UnitData::m_MoveFrame = fast ? UnitData::C_FRM_MOVE_HIGH : UnitData::C_FRM_MOVE_DEFF;
    UnitData::m_AtackFrame = fast ? UnitData::C_FRM_ATTACK_HIGH : UnitData::C_FRM_ATTACK_DEFF;
    UnitData::m_DamageFrame = fast ? UnitData::C_FRM_DAMAGE_HIGH : UnitData::C_FRM_DAMAGE_DEFF;
    UnitData::m_FlyingFrame = fast ? UnitData::C_FRM_FLYING_HIGH : UnitData::C_FRM_FLYING_DEFF;
}

void ExtraButton::OptionDlete()
{
    // The player is read from the save again. A run goes back to its checkpoint instead.
    if (GameMain::m_gameMode == GameMain::C_MODE_MENU)
        SaveClass::DataSave();
    SaveClass::OptionDelete();
    scene::Load("loading");
}
