/*
 * Slides a unit's chip to its new cell and handles what it finds there. The unit has held that
 * cell since the step began; only the picture travels. On the last frame Arrive deals with the
 * item and room for the player, then the trap, then searching and ambush effects. Its result tells
 * Move whether to follow with a damage motion.
 */
#include "actions/item_data.h"
#include "core/game_main.h"
#include "core/option_data.h"
#include "core/player_data.h"
#include "core/status.h"
#include "engine/scene/object.h"
#include "floor/dungeon_object.h"
#include "floor/map_data.h"
#include "floor/trap_data.h"
#include "play/game_disp.h"
#include "units/buff_data.h"
#include "units/motion/motions.h"
#include "units/unit_chip.h"
#include "units/unit_data.h"

namespace {

enum class TrapOutcome { Nothing, Fired, Fell };

void MeetItem(UnitData& player)
{
    const Ref<DungeonObject> lying = GameMain::Map()->Cell(player.m_clsPos).m_Item;
    const int option = GameMain::m_OptionData->m_ItemOnMotion;
    if (!lying) {
        if (option == OptionData::C_ITEM_FOOT)
            GameMain::m_FootCommand->SetActive(false);
        return;
    }

    // An automatic walk stops at an item and leaves it lying, even when the option is to pick
    // items up.
    if (GameDisp::m_AutoMoveFlg) {
        GameMain::m_PlayerData->EndAutoMove();
    } else if (option == OptionData::C_ITEM_GET) {
        player.ItemGet();
        return;
    } else if (option == OptionData::C_ITEM_FOOT) {
        GameMain::m_FootCommand->SetActive(true);
    }
    GameMain::SetMessageLog(lying->Item()->GetName_Color() + "の上に乗った");
}

// A flying unit sets off nothing. The player sets off every trap except, with the trapper trait,
// those that hit enemies; enemies set off only those, and allies none.
bool Triggers(const UnitData& unit, const TrapData& trap)
{
    if (unit.CheckBuff(BuffData::C_DIV_FLY_LONG))
        return false;
    if (unit.IsPlayer())
        return !(trap.m_EnemyHit && unit.HasTrait(Status::C_TYP_TRAPPER));
    return unit.IsEnemy() && trap.m_EnemyHit;
}

bool IsWayOut(const TrapData& trap)
{
    return trap.m_TrapId == TrapData::C_TRAP_STAIRS || trap.m_TrapId == TrapData::C_TRAP_RETURN ||
           trap.m_TrapId == TrapData::C_TRAP_CONTINUE;
}

void RemoveOrReveal(const TrapData& trap, Pos pos)
{
    if (trap.m_DeleteExists == 1)
        GameMain::Map()->RemoveTrap(pos);
    else
        motions::RevealTrap(pos);
}

void Avoid(UnitData& unit, const TrapData& trap)
{
    if (unit.HasTrait(Status::C_TYP_GET_TRAP)) {
        GameMain::SetMessageLog(unit.GetName_Color() + "は足元の罠を解除した");
        unit.ItemGet(ItemData::Create(ItemData::C_TRAP_TOOL, false));
        GameMain::Map()->RemoveTrap(unit.m_clsPos);
    } else {
        GameMain::SetMessageLog(unit.GetName_Color() + "は足元の罠を回避した");
        RemoveOrReveal(trap, unit.m_clsPos);
    }
}

TrapOutcome MeetTrap(UnitData& unit)
{
    // Kept because the effect may move the unit, while the trap to remove or reveal is on this
    // cell.
    const Pos pos = unit.m_clsPos;
    const Ref<DungeonObject> laid = GameMain::Map()->Cell(pos).m_Trap;
    if (!laid || !Triggers(unit, *laid->Trap()))
        return TrapOutcome::Nothing;

    const Ref<TrapData> trap = laid->Trap();
    // Stairs and the other ways out cannot be avoided, whatever the roll.
    if (GameMain::Roll(unit.m_clsRealStatus->m_nTrapRate) && !IsWayOut(*trap)) {
        Avoid(unit, *trap);
        return TrapOutcome::Nothing;
    }
    GameMain::m_PlayerData->EndAutoMove();
    // After a fall neither this cell nor its neighbours are touched again.
    if (trap->TrapEffect(unit.Self()) == TrapData::C_TRAP_FALL)
        return TrapOutcome::Fell;
    RemoveOrReveal(*trap, pos);
    return TrapOutcome::Fired;
}

} // namespace

bool UnitData::Move()
{
    if (m_MotionFrame >= 2) {
        // With 4 frames the chip moves a quarter on frames 4, 3 and 2; Settle covers the last
        // quarter.
        Chip()->MoveBy(chips::CellPoint(m_MotionDep->GetToDistance(*m_MotionDst)) * (1.0f / m_MotionNum));
        --m_MotionFrame;
        return true;
    }
    if (!m_MotionDep)
        return false;

    motions::Settle(*this);
    const bool struck = Arrive();
    // The damage motion has to start after this, or it would be cleared along with the step.
    ClearMotion();
    if (struck)
        StartDamageMotion();
    return false;
}

bool UnitData::Arrive()
{
    // The search covers the cells around the one stepped on, even if the trap has moved the unit
    // elsewhere.
    const Pos arrival = m_clsPos;
    if (IsPlayer()) {
        MeetItem(*this);
        GameMain::Map()->RoomCheck(arrival);
    }

    const TrapOutcome trap = MeetTrap(*this);
    if (trap != TrapOutcome::Fell) {
        if (HasTrait(Status::C_TYP_SERCH))
            for (Pos neighbour : arrival.GetAroundPos())
                motions::RevealTrap(neighbour);
        if (CheckBuff(BuffData::C_DIV_ANBUSH))
            ExecuteBuff(BuffData::C_TMG_ANBUSH);
    }
    return trap == TrapOutcome::Fired;
}
