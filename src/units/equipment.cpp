/*
 * Plans where an item is worn and what has to come off, then moves items between the player's
 * slots and the bag. ItemEquipe gets the plan from Fit, checks the room for all displaced items at
 * once, releases them one by one and fills the slot. Both ItemEquipe and ItemRelease work on the
 * player's unit, whichever unit they are called on. Stats are rebuilt on release, but not after
 * the new item is in its slot.
 */
#include "units/equipment.h"

#include "actions/item_data.h"
#include "core/equipe_type_data.h"
#include "core/game_main.h"
#include "core/message_data.h"
#include "core/player_data.h"
#include "engine/scene/object.h"
#include "menus/item/menu_item_disp.h"
#include "units/unit_data.h"

namespace {

// Below every slot index and below the 0 of a successful release, so callers can test for a
// negative result.
constexpr int kRefused = -1;

// Where an item goes, and what has to come off first.
struct Fitting {
    int slot;
    List<int> displaced;
};

Fitting Into(const UnitData& unit, int slot)
{
    return {slot, unit.m_arrEquipe[slot] ? List<int>{slot} : List<int>()};
}

Fitting IntoEither(const UnitData& unit, int first, int second)
{
    // The second slot is chosen only when the first is full and the second empty. With both full,
    // the item in the first is replaced.
    return Into(unit, unit.m_arrEquipe[first] && !unit.m_arrEquipe[second] ? second : first);
}

Fitting IntoHands(const UnitData& unit, const ItemData& item)
{
    Fitting right = Into(unit, UnitData::C_EQP_RIGHT);
    if (item.m_nItemDivHand != ItemData::C_HAND_ONE) {
        // An item that isn't one-handed needs both hands, so up to two items come off.
        right.displaced.AddAll(Into(unit, UnitData::C_EQP_LEFT).displaced);
        return right;
    }
    const Ref<ItemData> held = unit.m_arrEquipe[UnitData::C_EQP_RIGHT];
    // A larger weapon sits in the right slot with the left one empty. Without this check
    // IntoEither would put the new item beside it.
    if (held && held->m_nItemDivHand != ItemData::C_HAND_ONE)
        return right;
    return IntoEither(unit, UnitData::C_EQP_RIGHT, UnitData::C_EQP_LEFT);
}

std::optional<Fitting> Fit(const UnitData& unit, const ItemData& item)
{
    switch (item.m_nItemDivEquipe) {
    case ItemData::C_EQP_DIV_HAND: return IntoHands(unit, item);
    case ItemData::C_EQP_DIV_HED: return Into(unit, UnitData::C_EQP_HED);
    case ItemData::C_EQP_DIV_BODY: return Into(unit, UnitData::C_EQP_BODY);
    case ItemData::C_EQP_DIV_FOOT: return Into(unit, UnitData::C_EQP_FOOT);
    case ItemData::C_EQP_DIV_ACS: return IntoEither(unit, UnitData::C_EQP_ACS1, UnitData::C_EQP_ACS2);
    default: return std::nullopt;
    }
}

// Tells the player when there is not.
bool BagHasRoom(int places)
{
    if (PlayerData::ChecAddBag(-1, -1, places))
        return true;
    MessageData::DispMessage(MessageData::C_MSG_EQP_RLS_ALT);
    return false;
}

} // namespace

List<Ref<ItemData>> equipment::Worn(const UnitData& unit)
{
    return unit.m_arrEquipe.Where([](const Ref<ItemData>& item) { return item != nullptr; });
}

List<Ref<EquipeTypeData>> equipment::TraitSlots(const UnitData& unit)
{
    List<Ref<EquipeTypeData>> traits;
    for (const Ref<ItemData>& item : Worn(unit))
        traits.AddAll(item->m_arrSlot);
    // A trait found in several slots appears once for each, and GetEquipeTypeNum relies on that to
    // count them.
    return traits;
}

int UnitData::GetEquipeTypeNum(int index) const
{
    return equipment::TraitSlots(*this).CountIf(
        [index](const Ref<EquipeTypeData>& trait) { return trait->m_nTypeId == index; });
}

// Counts held items of another kind than wepon_div, so 0 means that nothing is in the way. Empty
// hands don't count. With a sword and a one-handed dagger, asking for swords gives 1, or 0 when
// two_hand is set, as then only a two-handed mismatch matters.
int UnitData::WeponCheck(int wepon_div, bool two_hand) const
{
    if (!IsPlayer())
        return 0;
    const List<Ref<ItemData>> hands{m_arrEquipe[C_EQP_RIGHT], m_arrEquipe[C_EQP_LEFT]};
    const auto others =
        hands.Where([&](const Ref<ItemData>& item) { return item && item->m_nItemDivWepon != wepon_div; });
    if (two_hand && !others.Empty() && others[0]->m_nItemDivHand != ItemData::C_HAND_TWO)
        return 0;
    return others.Count();
}

int UnitData::ItemEquipe(Ref<ItemData> clsItem, int itemFrom)
{
    ItemData::SetRealStatus(clsItem);
    const Ref<UnitData> player = GameMain::PlayerUnit();
    const std::optional<Fitting> fitting = Fit(*player, *clsItem);
    if (!fitting)
        return kRefused;

    // An item from the bag leaves a place there. A two-handed weapon replacing two items needs 2 -
    // 1 = 1 place from the bag, but 2 from the floor.
    const int placesFreed = itemFrom == kFromFloor ? 0 : 1;
    if (!BagHasRoom(fitting->displaced.Count() - placesFreed))
        return kRefused;
    for (int slot : fitting->displaced)
        if (ItemRelease(slot, itemFrom) < 0)
            return kRefused;
    player->m_arrEquipe[fitting->slot] = clsItem;
    return fitting->slot;
}

int UnitData::ItemRelease(int nTarget, int itemFrom)
{
    const Ref<UnitData> player = GameMain::PlayerUnit();
    const Ref<ItemData> item = player->m_arrEquipe[nTarget];
    // When the new item comes from the bag, its place serves for this one; ItemEquipe has already
    // checked for a second.
    if (!item || !BagHasRoom(itemFrom == kFromBag ? 0 : 1))
        return kRefused;
    // Curses bind only while m_GameDispObject exists; otherwise the item comes off normally.
    if (GameMain::m_GameDispObject && item->ExecuteEquipeTypeArray(nullptr, EquipeTypeData::C_TYPE_NOROI) >= 1) {
        MessageData(0, "呪われている", "この装備は呪われているためダンジョン内では外せない").DispMessage();
        return kRefused;
    }

    GameMain::m_PlayerData->m_BagItemArray.Add(item);
    player->m_arrEquipe[nTarget] = nullptr;
    // Rebuilt once the slot is empty, so the item's bonuses are gone from the result.
    player->SetRealStatus();
    GameMain::m_MenuArray[GameMain::C_MENU_DISP_ITM]->Get<MenuItemDisp>()->BagItemInitialize();
    return 0;
}
