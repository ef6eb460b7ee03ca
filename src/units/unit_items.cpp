/*
 * Moves items between the floor, the bag and the air. Both ways of gaining an item ask for room
 * first, then log the gain, add the item to the bag and update the collection. The one that lifts
 * from the unit's own cell clears the floor last, so with a full bag the item stays lying. A throw
 * only launches the flying object from the player's cell; it does not touch the bag.
 */
#include "actions/item_data.h"
#include "core/game_main.h"
#include "core/player_data.h"
#include "floor/dungeon_object.h"
#include "floor/map_data.h"
#include "units/unit_data.h"

namespace {

constexpr int kThrowingRange = 5;

bool FitsInBag(const ItemData& item)
{
    return PlayerData::ChecAddBag(item.m_nItemDivMain, item.m_nItemDivSub, 1);
}

void PutInBag(const Ref<ItemData>& item)
{
    GameMain::m_PlayerData->m_BagItemArray.Add(item);
    ItemData::ItemCollectionUpdate(item);
}

} // namespace

Ref<ItemData> UnitData::ItemGet()
{
    const Ref<DungeonObject> lying = GameMain::Map()->Cell(m_clsPos).m_Item;
    if (!lying)
        return nullptr;

    const Ref<ItemData> item = lying->Item();
    if (!FitsInBag(*item)) {
        GameMain::SetMessageLog("持ち物がいっぱいなため" + item->GetName_Color() + "を拾えませんでした");
        // The item comes back even when it was not taken, so a non-null result means only that
        // something lay here.
        return item;
    }
    GameMain::SetMessageLog(item->GetName_Color() + "を拾いました");
    PutInBag(item);
    GameMain::Map()->RemoveItem(m_clsPos);
    GameMain::PlaySe(GameMain::C_SE_FOOTITEM);
    return item;
}

void UnitData::ItemGet(Ref<ItemData> clsItem)
{
    if (!FitsInBag(*clsItem)) {
        GameMain::SetMessageLog("持ち物がいっぱいなため" + clsItem->GetName_Color() + "を入手できませんでした");
        return;
    }
    GameMain::SetMessageLog(clsItem->GetName_Color() + "を手に入れました");
    PutInBag(clsItem);
}

void UnitData::ItemThrow(Ref<ItemData> clsItem)
{
    if (clsItem)
        DungeonObject::CreateFlyingObject(DungeonObject::C_OBJ_DIV_ITEM, GameMain::PlayerUnit()->m_clsPos, clsItem,
                                          Self(), ItemData::m_arrIcon[clsItem->m_nImageIndex], kWhite, kThrowingRange,
                                          0);
}
