// From the fatal blow until the death dialog or a revival, nothing that the player taps may change the run. As the
// player falls, what was open to act with closes, so that the fall is seen, and a shield takes every tap meant for
// the run's controls and menus. Alerts and the floor's questions stay open above it, for the death waits on them.

#include "core/game_main.h"
#include "core/popups.h"
#include "engine/application.h"
#include "engine/scene/object.h"
#include "floor/dungeon_object.h"
#include "floor/map_data.h"
#include "floor/trap_data.h"
#include "play/commands/floor_questions.h"
#include "play/commands/run_menu.h"
#include "play/game_disp.h"
#include "units/unit_data.h"

#include <utility>

namespace {

bool StaysOpen(const Object& popup)
{
    return popups::IsAlert(popup) || floor_questions::IsOne(popup.Name()) || popup.Name() == GameDisp::kDeathDialog;
}

bool Asks(const TrapData& trap)
{
    switch (trap.m_TrapId) {
    case TrapData::C_TRAP_STAIRS:
    case TrapData::C_TRAP_FALL:
    case TrapData::C_TRAP_RETURN:
    case TrapData::C_TRAP_CONTINUE: return true;
    default: return false;
    }
}

} // namespace

void GameDisp::LieFallen()
{
    if (GameMain::m_FallShield->IsActive())
        return;
    GameMain::m_FallShield->SetActive(true);
    if (GameMain::m_gameMode == GameMain::C_MODE_DGNMENU)
        run_menu::Resume();
    popups::CloseAllBut(StaysOpen);
}

// The floor's own pace comes back, and the cell takes up what the fall left undone.
void GameDisp::StandUp()
{
    GameMain::m_FallShield->SetActive(false);
    Application::SetTargetFrameRate(GameMain::C_FRAME_RATE);
    MeetTheCellAgain();
}

// A step that the fatal blow cut short ends on its cell, as for a player who survived the blow; a cell whose
// question the fall made moot asks it again.
void GameDisp::MeetTheCellAgain()
{
    const Ref<UnitData> player = GameMain::PlayerUnit();
    const bool asksAgain = std::exchange(m_AskAgainFlg, false);
    if (std::exchange(m_LandingUnmetFlg, false)) {
        if (player->Arrive())
            player->StartDamageMotion();
        return;
    }
    const Ref<DungeonObject> laid = GameMain::Map()->Cell(player->m_clsPos).m_Trap;
    if (asksAgain && laid && Asks(*laid->Trap()))
        laid->Trap()->TrapEffect(player);
}
