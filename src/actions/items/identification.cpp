// Which kinds of item the player knows, in this run and for good.
#include "actions/item_data.h"

#include "core/adventure_data.h"
#include "core/dungeon_data.h"
#include "core/game_main.h"
#include "core/player_data.h"
#include "core/status.h"
#include "engine/scene/object.h"
#include "floor/dungeon_object.h"
#include "floor/map_data.h"
#include "menus/collection/menu_collection.h"
#include "units/unit_data.h"

namespace {

bool KnowsEveryItem()
{
    return GameMain::PlayerUnit()->HasTrait(Status::C_TYP_ITEM_CHECK);
}

// Does not reach into the bank, the equipment or boxes.
void IdentifyKind(int itemId)
{
    // Takes empty references too, since an object on the floor need not hold an item. The result
    // tells the caller whether the kind matched.
    const auto identify = [itemId](const Ref<ItemData>& item) {
        const bool matches = item && item->m_nItemId == itemId;
        if (matches)
            item->m_bCheckFlg = true;
        return matches;
    };
    AdventureData& run = *GameMain::m_AdvInf;
    // Create copies m_bCheckFlg, so an item made from a marked model is known from the start. Only
    // a match among these models enters the kind in the run's list of known items.
    for (const Ref<DungeonObject>& model : run.m_NowDungeonData->m_DungeonObject)
        if (identify(model->Item()))
            run.m_ItemCheckArray.Add(itemId);
    for (const Ref<DungeonObject>& lying : run.m_NowMapData->m_ItemArray)
        identify(lying->Item());
    for (const Ref<ItemData>& carried : GameMain::m_PlayerData->m_BagItemArray)
        identify(carried);
}

} // namespace

// When the words run out, the remaining kinds go by their own names.
void ItemData::SetDispDataItem(List<std::string>& words)
{
    // Leaves the item untouched unless its kind needs identifying, the player lacks the trait that
    // knows all items, and a word is left.
    if (m_nNotCheck != C_CHK_UNREADY || KnowsEveryItem() || words.Empty())
        return;
    const int index = GameMain::rnd.Next(0, words.Count());
    m_strDispName = words[index] + GameMain::m_ItemSubDivText[m_nItemDivSub];
    m_strDispComment = "未鑑定のため詳細不明";
    m_bCheckFlg = false;
    // Takes the word out of the caller's list, so that no two kinds share it. The same list must
    // therefore be passed for all kinds.
    words.RemoveAt(index);
}

void ItemData::SetDispDataEquipe()
{
    if (KnowsEveryItem())
        return;
    // Equipment gets no invented name. Clearing the flag is enough for BareName to mark it and to
    // hold back its curse and upgrade level.
    m_strDispName = m_strRealName;
    m_strDispComment = m_strRealComment;
    m_bCheckFlg = false;
}

void ItemData::ItemCheck(Ref<ItemData> clsItem)
{
    if (clsItem->m_bCheckFlg)
        return;
    // Set before the message is built: GetName_Color then gives the real name, while m_strDispName
    // still holds the one the player knew. In C_MODE_MENU only this one item is marked, not the
    // others of its kind.
    clsItem->m_bCheckFlg = true;
    if (GameMain::m_gameMode != GameMain::C_MODE_MENU)
        IdentifyKind(clsItem->m_nItemId);
    GameMain::SetMessageLog(clsItem->m_strDispName + "は" + clsItem->GetName_Color() + "だった");
}

void ItemData::IdentifyBag()
{
    for (const Ref<ItemData>& item : GameMain::m_PlayerData->m_BagItemArray) {
        // Goes one level deep. CanBeStored refuses boxes, so a stored item has no contents of its
        // own to visit.
        ItemCheck(item);
        for (const Ref<ItemData>& stored : item->m_arrBox)
            ItemCheck(stored);
    }
}

void ItemData::ItemCollectionUpdate(const Ref<ItemData>& item)
{
    List<int>& record = *GameMain::m_PlayerData->m_ItemRecord;
    // Each kind is recorded once, and the pet call is left out. The sort keeps the ids ascending,
    // and the flag is raised only when the record has grown.
    if (item->m_nItemId == kPetCallId || record.Contains(item->m_nItemId))
        return;
    record.Add(item->m_nItemId);
    record.Sort();
    GameMain::m_MenuArray[GameMain::C_MENU_DISP_CLN]->Get<MenuCollection>()->m_ItemUpdateFlg = true;
}
