#pragma once

#include "engine/base/ref.h"

class UnitData;

// What the passing of a turn does to the player, and what the player's mere presence does to others.
namespace upkeep {

// At the start of a turn

// `turnsSinceLoss` starts over when stamina is lost.
void Hunger(UnitData& player, int& turnsSinceLoss);
void Regenerate(UnitData& player);
// A prayer card in the hand heals a little, until it is used up.
void Pray(UnitData& player);

// At the end of a cycle

// Makes a fleet-footed player's next step free. True when the last free step was still unused.
bool RenewFleetFoot(const Ref<UnitData>& player);
// Charm and songs.
void AffectNeighbours(const Ref<UnitData>& player);

} // namespace upkeep
