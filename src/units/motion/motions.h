#pragma once

#include "core/pos.h"

class UnitData;

// What the motions have in common.
namespace motions {

bool IsFirstFrame(const UnitData& unit);
// Plays a frame of the thrust toward the target cell and back. False when only the last frame is left.
bool Lunge(UnitData& unit);
// Puts the chip exactly on the unit's cell.
void Settle(const UnitData& unit);
// Shows the trap on this cell, if there is one.
void RevealTrap(Pos pos);
// A blow that meets nobody still uses up a doubling of its damage.
void StrikeTheAir(UnitData& unit);

} // namespace motions
