// The HUD's plain buttons: the menu, the panel toggles, turning and shooting.

#include "actions/item_data.h"
#include "actions/skill_data.h"
#include "core/game_main.h"
#include "core/player_data.h"
#include "engine/scene/registry.h"
#include "menus/extra_button.h"
#include "play/commands/run_menu.h"
#include "play/game_disp.h"
#include "play/pad/facing_controls.h"
#include "units/unit_data.h"

namespace {

const auto registered = Register<ExtraButton>("ExtraButton")
                            .Handler("OpenMenu", &ExtraButton::OpenMenu)
                            .Handler("ControlReturn", &ExtraButton::ControlReturn)
                            .Handler("ChangeDir", &ExtraButton::ChangeDir)
                            .Handler("MapDisp", &ExtraButton::MapDisp)
                            .Handler("SkillDisp", &ExtraButton::SkillDisp)
                            .Handler("FootDisp", &ExtraButton::FootDisp)
                            .Handler("FootCommandDisp", &ExtraButton::FootCommandDisp)
                            .Handler("FriendDisp", &ExtraButton::FriendDisp)
                            .Handler("CardDisp", &ExtraButton::CardDisp)
                            .Handler("ArrowExecute", &ExtraButton::ArrowExecute);

constexpr int kBulletSkill = 30005;

// Shows a hidden panel and hides a shown one. The state is read from the panel itself, so no
// separate flag has to be kept in step.
void Flip(Handle<Object> panel)
{
    panel->SetActive(!panel->IsActive());
}

} // namespace

void ExtraButton::OpenMenu()
{
    // A fallen player is past the bag: the fall ends in the death dialog or a revival.
    if (!GameMain::PlayerHasFallen())
        run_menu::Open();
}

// For a control that only swallows its taps.
void ExtraButton::ControlReturn() {}

void ExtraButton::ChangeDir()
{
    // A reference, so the new direction lands on the unit itself. Turning moves on by one step and
    // does not end the turn.
    UnitData& player = *GameMain::PlayerUnit();
    player.m_nDirection = TurnedClockwise(player.m_nDirection, 1);
}

void ExtraButton::MapDisp()
{
    Flip(GameMain::View()->m_MiniMapPanel);
}

void ExtraButton::SkillDisp()
{
    // The add buttons copy the panel's new state instead of being flipped on their own; two
    // separate flips could drift apart if one of them had been changed elsewhere. The buttons may
    // be absent, hence the test.
    Flip(GameMain::m_DSkillPanel);
    if (GameMain::m_DSkillAddButtons)
        GameMain::m_DSkillAddButtons->SetActive(GameMain::m_DSkillPanel->IsActive());
}

void ExtraButton::FootDisp()
{
    Flip(GameMain::m_FootCommand);
}

void ExtraButton::FootCommandDisp()
{
    // A second handler name for the same toggle: both flip m_FootCommand.
    FootDisp();
}

void ExtraButton::FriendDisp()
{
    Flip(GameMain::m_FriendPanel);
}

void ExtraButton::CardDisp()
{
    Flip(GameMain::m_CardPanel);
}

// Shoots whichever kind comes first in the bag.
void ExtraButton::ArrowExecute()
{
    // Shooting uses up a turn, so a tap during the enemies' turn is dropped without a message.
    if (GameDisp::m_EnemyTurn)
        return;
    // Both results are read as places in the bag, with a negative number for a kind that is not
    // there.
    const int arrow = GameMain::m_PlayerData->CheckBag(ItemData::C_ARROW);
    const int bullet = GameMain::m_PlayerData->CheckBag(ItemData::C_BULLET);
    if (arrow < 0 && bullet < 0) {
        GameMain::SetMessageLog("矢、弾が持ち物にありません", GameMain::DANGER);
        return;
    }
    // With arrows at 4 and bullets at 2, the bullets are shot. With arrows at 3 and no bullets
    // (-1), the test bullet < 0 picks the arrows; the comparison 3 < -1 alone would have chosen
    // bullets that are not there.
    const bool arrowFirst = arrow >= 0 && (bullet < 0 || arrow < bullet);
    SkillData::GetSkillFromMaster(arrowFirst ? SkillData::C_SKILL_ARROW : kBulletSkill)
        ->ExecuteSkill(SkillData::C_TMG_SKILL_EXECUTE, GameMain::PlayerUnit(), nullptr);
    GameDisp::ChangeTurn();
}
