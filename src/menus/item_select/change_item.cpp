/*
 * Swaps an item from the bag for the one the player stands on. Start remembers that item in
 * m_wanted, CanAct makes sure that it is still there, and ExecuteChangeItem picks it up before it
 * puts the chosen one down.
 */
#include "menus/item_select/change_item.h"

#include "actions/item_data.h"
#include "core/game_main.h"
#include "core/player_data.h"
#include "core/status.h"
#include "engine/scene/registry.h"
#include "floor/dungeon_object.h"
#include "floor/map_data.h"
#include "menus/item/menu_item_disp.h"
#include "menus/widgets/item_view.h"
#include "units/unit_data.h"

namespace {

const auto registered = Register<ChangeItem>("ChangeItem");

Ref<ItemData> Underfoot()
{
    const Ref<DungeonObject>& lying = GameMain::Map()->Cell(GameMain::PlayerUnit()->m_clsPos).m_Item;
    return lying ? lying->Item() : nullptr;
}

// A book in the magic library takes no room, so leaving it makes none.
bool FreesNoRoom(const ItemData& left, const ItemData& wanted)
{
    // All of these must hold to block the swap. With more books than kLibrarySize the surplus
    // takes ordinary room, so leaving one does help.
    return GameMain::PlayerUnit()->HasTrait(Status::C_TYP_MAGIC_LIBRARY) && left.IsKind(ItemData::C_SUB_DIV_BOOK) &&
           wanted.m_nItemDivMain == ItemData::C_MAIN_DIV_ITEM && !wanted.IsKind(ItemData::C_SUB_DIV_BOOK) &&
           !PlayerData::ChecAddBag(wanted.m_nItemDivMain, wanted.m_nItemDivSub, 1) &&
           PlayerData::CheckBagItemNumDiv(ItemData::C_MAIN_DIV_ITEM, ItemData::C_SUB_DIV_BOOK) <=
               PlayerData::kLibrarySize;
}

} // namespace

void ChangeItem::Start()
{
    ItemSelect::Start();
    m_wanted = Underfoot();
}

void ChangeItem::Describe(const Ref<ItemData>& item)
{
    item_view::Describe(Owner()->Find("BreakInfPanel"), {"InfItemImage", "InfItemName", "ItemComment"}, item);
}

bool ChangeItem::CanAct() const
{
    // The game may go on while the dialog is open, so the item could be gone or replaced by
    // another.
    return ItemSelect::CanAct() && m_wanted && m_wanted == Underfoot();
}

void ChangeItem::ExecuteChangeItem()
{
    if (FreesNoRoom(*Chosen(), *m_wanted))
        return GameMain::SetMessageLog("交換対象が魔法書庫スキルの対象のため交換できません", GameMain::DANGER);

    // Picked up first, so that the other can be laid in its place.
    PlayerData& player = *GameMain::m_PlayerData;
    // The extra place lasts just for this pickup: a bag of 20 out of 20 may briefly hold 21.
    ++player.m_BagItemMax;
    player.m_PlayerUnit->ItemGet();
    --player.m_BagItemMax;
    // Only if the pickup worked is the chosen item given up. Its index is looked up now, since the
    // bag has changed.
    if (Bag().Contains(m_wanted))
        GameMain::m_MenuArray[GameMain::C_MENU_DISP_ITM]->Get<MenuItemDisp>()->ItemTrash(Bag().IndexOf(Chosen()), 0);
}
