#pragma once

#include "engine/base/list.h"
#include "engine/base/ref.h"

class EquipeTypeData;
class ItemData;
class UnitData;

namespace equipment {

// Rows of EquipeType.txt whose effect grows with the number worn.
constexpr int kPoisonBlade = 27;
constexpr int kConfusionBlade = 28;
constexpr int kParalysisBlade = 29;
constexpr int kSwordDance = 30;
constexpr int kHolyBlade = 40;
constexpr int kDragonBlade = 41;
constexpr int kTrapAvoidance = 66;

// The equipped items, in slot order.
List<Ref<ItemData>> Worn(const UnitData& unit);
// The traits on all of them.
List<Ref<EquipeTypeData>> TraitSlots(const UnitData& unit);

} // namespace equipment
