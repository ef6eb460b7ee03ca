#pragma once

#include "engine/base/list.h"
#include "engine/base/ref.h"

#include <string>

class BuffData;
class ItemData;
class UnitData;

namespace items {

// One item acting on one unit.
struct ItemUse {
    Ref<ItemData> item;
    Ref<UnitData> unit;
    int timing;               // ItemEffect::C_TMG_*
    List<std::string> values; // the item's value cells as they count this time

    // One of the numbers, joined by ";", of a value cell.
    int Number(int cell, int field = 0) const;
    // A stat cell is "type;amount".
    int Amount(int cell) const { return Number(cell, 1); }

    // On the unit's cell; nothing in town.
    void Animate(int sheet, int frames, int firstSprite) const;
    void Sparkle() const { Animate(9, 10, 0); }
};

// Runs the effect and identifies the item. False when the item is not to be spent.
bool RunEffect(const ItemUse& use);

// remedies.cpp
void Restore(const ItemUse& use);
void RestoreShare(const ItemUse& use);
void GiveStatusEffect(const ItemUse& use);
void Cure(const ItemUse& use);
void RaiseStats(const ItemUse& use);
void HolyWater(const ItemUse& use);
void Corrode(const ItemUse& use);
void Explode(const ItemUse& use);

// food.cpp
void SpoiledMeal(const ItemUse& use);
void HeartyMeal(const ItemUse& use);
void HealingMeal(const ItemUse& use);
void AdventurersLunch(const ItemUse& use);

// tools.cpp
void Shoot(int skillId);
void AttackBook(const ItemUse& use);
void BlessingBook(const ItemUse& use);
void SkillOnUnit(const ItemUse& use);
void TunedSkillOnUnit(const ItemUse& use);
void SkillFromPlayer(const ItemUse& use);
void Appraise(const ItemUse& use);
void RevealMap(const ItemUse& use);
void RevealTraps();
void OfferTrait(const ItemUse& use);
bool CallPet(const ItemUse& use);
void OpenBox(const Ref<ItemData>& box);

// Shared by the above

// Adds a stat cell to the unit's effective stats, and logs it if it is HP or stamina.
void RestoreByCell(const ItemUse& use, int cell);
// Takes off the unit's status effects of one kind, or all for -1, without what their ending does.
List<Ref<BuffData>> TakeStatusEffects(const Ref<UnitData>& unit, int kind);

} // namespace items
