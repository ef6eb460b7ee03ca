#pragma once

#include "core/pos.h"
#include "engine/base/list.h"
#include "engine/base/ref.h"

class UnitData;

// The steps and reservations that enemies and allies have in common. An offset (clsDistance) is the
// target's cell minus the unit's.
class Tactics {
public:
    virtual const Ref<UnitData>& Unit() const = 0;

    // The destination is vacant, and no wall corner is cut on the way.
    static bool MovePermission(Pos posFrom, Pos posTo);
    // The direction of an offset.
    static int WherePlayer(Pos clsDistance);
    // On one of the eight neighbouring cells.
    static bool InFightRangeCheck(Pos clsDistance, int nDistance);

    // One step toward the offset, or around what is in the way.
    void MoveToTarget(Pos clsDistance);
    // Takes the first of these steps that is permitted; false when none is.
    bool TryStep(const List<Pos>& steps);
    // Turns the unit, and returns the step ahead.
    Pos DirToPos(int nDirection);
    // Turns the unit, and returns the cell ahead.
    Pos TurnToward(Pos clsDistance);
    void AttackReserve(const Ref<UnitData>& targetUnit);
    // Fires when the target is in line and nDistance is below nRange; false when it does not.
    virtual bool OutRangeAttack(Pos clsDistance, int nDistance, int nSkillId, int nRange) = 0;
    // Leaves an attack or a skill for the turn loop to start, in place of any reserved before.
    void Reserve(int motion, Pos destination, int skillId);

protected:
    ~Tactics() = default;

    void MoveBy(Pos offset);
    // Within range, and on the same row, column or diagonal.
    static bool InLineOfFire(Pos clsDistance, int nDistance, int nRange);
};
