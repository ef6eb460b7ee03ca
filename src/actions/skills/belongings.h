#pragma once

#include "actions/item_data.h"
#include "actions/skills/steps.h"
#include "core/player_data.h"

// What skills ask of the player's bag and of a unit's equipment.
namespace skills {

inline List<Ref<ItemData>>& Bag()
{
    return GameMain::m_PlayerData->m_BagItemArray;
}
// The first bag entry of this item; empty when there is none.
Ref<ItemData> FirstInBag(int itemId);
// One arrow or bullet less. The last one takes the stack with it.
void SpendOne(const Ref<ItemData>& stack);
// Adds the item to the bag and to the collection.
void PutInBag(const Ref<ItemData>& item);

// What the hands hold: the right one's item first.
List<Ref<ItemData>> HeldItems(const Ref<UnitData>& unit);
int CountHeld(const Ref<UnitData>& unit, int itemId);
// The slot of the first hand that holds something, or -1.
int FirstFullHand(const Ref<UnitData>& unit);
int CountCurses(const Ref<UnitData>& unit);

// The player takes the first two of these bag items in hand. What the hands held goes to the front of the bag.
void DrawPair(const List<Ref<ItemData>>& weapons);

} // namespace skills
