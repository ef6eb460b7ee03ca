/*
 * Runs the effects that hamper their bearer, by draining HP, stopping an action or sending it
 * astray. Each function gets a Tick from BuffData::Execute, changes the effect's count or its
 * owner through it, and returns kBlocked or 0. A count that reaches zero here removes nothing yet:
 * the entry goes when UnitData::ExecuteBuff calls BuffData::Delete after the run.
 */
#include "core/status.h"
#include "engine/base/numbers.h"
#include "floor/map_data.h"
#include "units/buff_data.h"
#include "units/buffs/behaviours.h"
#include "units/unit_data.h"

namespace buffs {
namespace {

bool IsVacant(Pos pos)
{
    return GameMain::Map()->IsVacant(pos);
}

// A step goes to a vacant cell, and a blow is never diagonal.
Pos DrawStrayDestination(Pos from, int motion)
{
    const bool blow = motion == UnitData::C_MTN_ATTACK || motion == UnitData::C_MTN_FRONT_SKILL;
    // For a step this ends only if some neighbouring cell is vacant, which Confuse checks before
    // it calls.
    for (;;) {
        Pos offset;
        offset.pX = GameMain::rnd.Next(-1, 2);
        offset.pY = GameMain::rnd.Next(-1, 2);
        if (blow && offset.pX != 0 && offset.pY != 0)
            offset = GameMain::rnd.Next(0, 2) != 0 ? Pos(offset.pX, 0) : Pos(0, offset.pY);
        if (offset != Pos() && (motion != UnitData::C_MTN_MOVE || IsVacant(from.Add(offset))))
            return from.Add(offset);
    }
}

} // namespace

int Poison(const Tick& tick)
{
    tick.effect.CountDown();
    // At 130 max HP plain poison takes 2.6, rounded up to 3, and an m_PowerUp of 3 takes 6.5,
    // rounded up to 7.
    tick.Hurt(CeilToInt((tick.effect.m_PowerUp / 100.0f + 0.02f) * tick.stats.m_nMaxHp));
    return BuffData::kBlocked;
}

int Immobilise(const Tick& tick)
{
    tick.effect.CountDown();
    tick.Report("動けない");
    return BuffData::kBlocked;
}

int Confuse(const Tick& tick)
{
    UnitData& unit = *tick.owner;
    const bool stepping = unit.m_MotionDiv == UnitData::C_MTN_MOVE;
    const bool rooted = unit.CheckBuff(BuffData::C_DIV_NOTMOVE) || unit.CheckBuff(BuffData::C_DIV_ICE);
    // Leaves before the count falls, so confusion does not wear off in a turn that is lost anyway.
    if (unit.CheckBuff(BuffData::C_DIV_PARALYZE) || (stepping && rooted))
        return BuffData::kBlocked;

    const bool boxedIn = stepping && unit.m_MotionDep && !unit.m_MotionDep->GetAroundPos().Any(IsVacant);
    if (unit.m_MotionDep && !boxedIn)
        unit.m_MotionDst = DrawStrayDestination(*unit.m_MotionDep, unit.m_MotionDiv);
    tick.Report("混乱している");
    tick.effect.CountDown();
    return boxedIn ? BuffData::kBlocked : 0;
}

int HoldFeet(const Tick& tick)
{
    if (tick.owner->CheckBuff(BuffData::C_DIV_PARALYZE))
        return BuffData::kBlocked;
    tick.effect.CountDown();
    // The count falls on C_TMG_ACTIVE runs too, but only a move is stopped.
    if (tick.timing != BuffData::C_TMG_MOVE)
        return 0;
    tick.Report("移動できない");
    return BuffData::kBlocked;
}

// Others wake when the player stands right beside them. Nobody wakes the player, who sleeps the count off.
int Sleep(const Tick& tick)
{
    if (tick.owner->IsPlayer())
        tick.effect.CountDown();
    else if (Pos::GetDistance(tick.owner->m_clsPos, GameMain::PlayerUnit()->m_clsPos) == 1)
        tick.effect.m_nEnd = 0;
    if (tick.effect.m_nEnd == 0)
        GameMain::SetMessageLog(tick.owner->GetName_Color() + "は" + tick.effect.GetName_Color() + "から目を覚ました");
    return BuffData::kBlocked;
}

int EveryOtherTurn(const Tick& tick)
{
    tick.effect.CountDown();
    // A count of 4 goes 3, 2, 1, 0 over four runs: blocked, free, blocked, free.
    return tick.effect.m_nEnd % 2 == 1 ? BuffData::kBlocked : 0;
}

} // namespace buffs
