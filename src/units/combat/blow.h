#pragma once

#include "engine/base/ref.h"

class UnitData;

// One swing of a plain attack, with all that the attacker's weapon, traits and effects add to it.
void LandBlow(Ref<UnitData> attacker, Ref<UnitData> target);
