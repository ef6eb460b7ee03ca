/*
 * Moves items between the player's bag and a unit's hand slots, and answers questions about what
 * is held or cursed. The bag functions all work on the one list that Bag() returns, so an index
 * into it goes stale as soon as something is added or removed. The hand functions walk kHands,
 * right before left, and skip empty slots.
 */
#include "actions/skills/belongings.h"

#include "core/equipe_type_data.h"
#include "menus/extra_button.h"

namespace skills {
namespace {

constexpr int kHands[] = {UnitData::C_EQP_RIGHT, UnitData::C_EQP_LEFT};

} // namespace

Ref<ItemData> FirstInBag(int itemId)
{
    const int index = GameMain::m_PlayerData->CheckBag(itemId);
    return index >= 0 ? Bag()[index] : nullptr;
}

void SpendOne(const Ref<ItemData>& stack)
{
    if (--stack->m_nUseCnt <= 0)
        Bag().Remove(stack);
}

void PutInBag(const Ref<ItemData>& item)
{
    Bag().Add(item);
    ItemData::ItemCollectionUpdate(item);
}

List<Ref<ItemData>> HeldItems(const Ref<UnitData>& unit)
{
    List<Ref<ItemData>> items;
    for (int hand : kHands)
        if (unit->m_arrEquipe[hand])
            items.Add(unit->m_arrEquipe[hand]);
    return items;
}

int CountHeld(const Ref<UnitData>& unit, int itemId)
{
    return HeldItems(unit).CountIf([itemId](const Ref<ItemData>& item) { return item->m_nItemId == itemId; });
}

int FirstFullHand(const Ref<UnitData>& unit)
{
    for (int hand : kHands)
        if (unit->m_arrEquipe[hand])
            return hand;
    return -1;
}

int CountCurses(const Ref<UnitData>& unit)
{
    int curses = 0;
    // Goes over every equipment slot, not just the hands, and sums what each trait returns for
    // C_TYPE_NOROI.
    for (const Ref<ItemData>& item : unit->m_arrEquipe)
        if (item)
            for (const Ref<EquipeTypeData>& trait : item->m_arrSlot)
                curses += trait->ExecuteEquipeType(unit, EquipeTypeData::C_TYPE_NOROI);
    return curses;
}

void DrawPair(const List<Ref<ItemData>>& weapons)
{
    const Ref<UnitData> player = GameMain::PlayerUnit();
    // Taken before the loop below overwrites the slots; otherwise the old weapons would be lost.
    const List<Ref<ItemData>> sheathed = HeldItems(player);
    Bag().AddAll(sheathed);
    for (int hand : kHands) {
        // The slot number doubles as the index into weapons, so the list needs an entry for both
        // hands.
        player->m_arrEquipe[hand] = weapons[hand];
        Bag().Remove(weapons[hand]);
    }
    // Each pass moves the last entry to the front. With A and B appended, B goes first and then A,
    // which leaves A, B at the head.
    for (int moved = 0; moved < sheathed.Count(); ++moved)
        ExtraButton::BagItemOneSort(Bag().Count() - 1, 0);
    player->SetRealStatus();
}

} // namespace skills
