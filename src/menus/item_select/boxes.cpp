// What each kind of box does with the item that is put into it.
#include "menus/item_select/item_select_common.h"

#include "actions/item_data.h"
#include "actions/item_effect.h"
#include "core/adventure_data.h"
#include "core/game_main.h"
#include "core/player_data.h"
#include "core/status.h"
#include "units/unit_data.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

// Item id of what the lunch box makes out of anything put into it.
constexpr int kLunch = 200;

// These give away what they are. The others look alike until they are thrown or appraised.
bool ShowsItsKind(int effect)
{
    return effect == ItemEffect::C_EFT_BOX_BANK || effect == ItemEffect::C_EFT_BOX_CHANGE ||
           effect == ItemEffect::C_EFT_BOX_GOLD || effect == ItemEffect::C_EFT_BOX_CHECK ||
           effect == ItemEffect::C_EFT_BOX_LUNCH;
}

} // namespace

void ItemSelectCommon::PutIntoBox()
{
    // Boxes that only store share SendBox; the others act on the item at once. With an effect not
    // listed here the item stays in the bag.
    switch (m_ItemData->m_nEffectIndex) {
    case ItemEffect::C_EFT_BOX_NORMAL:
    case ItemEffect::C_EFT_BOX_KATAI:
    case ItemEffect::C_EFT_BOX_BAKUHATSU:
    case ItemEffect::C_EFT_BOX_UPGRADE: SendBox(m_SelectIndex); break;
    case ItemEffect::C_EFT_BOX_CHECK:
        SendBox(m_SelectIndex);
        // Besides storing the item, this box has ItemCheck run on it. SendBox has taken it out of
        // the bag by now, so it is reached through Chosen().
        ItemData::ItemCheck(Chosen());
        break;
    case ItemEffect::C_EFT_BOX_BANK: SendBank(m_SelectIndex); break;
    case ItemEffect::C_EFT_BOX_CHANGE:
        Convert(m_SelectIndex, ItemData::GetRondomItemId(GameMain::m_ChangeItemTable_box));
        break;
    case ItemEffect::C_EFT_BOX_GOLD: Sell(m_SelectIndex); break;
    case ItemEffect::C_EFT_BOX_LUNCH: Convert(m_SelectIndex, kLunch); break;
    default: break;
    }
    // Here ItemCheck is run on the box itself, not on its contents.
    if (ShowsItsKind(m_ItemData->m_nEffectIndex))
        ItemData::ItemCheck(m_ItemData);
}

int ItemSelectCommon::GetBagIndex(int index) const
{
    return std::max(Bag().IndexOf(m_TargetArray[index]), 0);
}

void ItemSelectCommon::DeleteItem(int selectIndex)
{
    Bag().Remove(m_TargetArray[selectIndex]);
}

void ItemSelectCommon::SendBox(int selectIndex)
{
    // Taken before DeleteItem, so that this Ref still holds the item once the bag has let go of
    // it.
    const Ref<ItemData> item = m_TargetArray[selectIndex];
    DeleteItem(selectIndex);
    m_ItemData->m_arrBox.Add(item);
    GameMain::SetMessageLog(item->GetName_Color() + "を収納しました");
}

int ItemSelectCommon::SendBank(int selectIndex)
{
    const Ref<ItemData> item = m_TargetArray[selectIndex];
    Items& bank = GameMain::m_PlayerData->m_BankItemArray;
    // Checked before anything moves: with a full bank the item stays in the bag, the box loses no
    // use, and -1 is returned instead of 0.
    if (bank.Count() >= GameMain::C_BNK_ITEM_NUM) {
        GameMain::SetMessageLog("倉庫の容量が上限に達しているため" + item->GetName_Color() + "を倉庫へ移動できません");
        return -1;
    }
    DeleteItem(selectIndex);
    bank.Add(item);
    --m_ItemData->m_nUseCnt;
    GameMain::SetMessageLog(item->GetName_Color() + "を倉庫へ送りました");
    return 0;
}

void ItemSelectCommon::Sell(int selectIndex)
{
    const Ref<ItemData> item = m_TargetArray[selectIndex];
    DeleteItem(selectIndex);
    GameMain::PlayerUnit()->m_clsBaseStatus->m_lGold += item->m_nSelPrice;
    // The price is counted twice on purpose: once as the player's gold and once in the running
    // total of gold gained.
    GameMain::m_AdvInf->m_GetGold += item->m_nSelPrice;
    // Selling and banking spend a use of the box and leave nothing in it, whereas SendBox and
    // Convert fill m_arrBox and do not touch the use count.
    --m_ItemData->m_nUseCnt;
    GameMain::SetMessageLog(fmt::format("{}を換金して{}Gを獲得しました", item->GetName_Color(), item->m_nSelPrice));
}

void ItemSelectCommon::Convert(int selectIndex, int item_id)
{
    DeleteItem(selectIndex);
    const Ref<ItemData> product = ChangeBox(item_id);
    GameMain::SetMessageLog(m_TargetArray[selectIndex]->GetName_Color() + "を" + product->GetName_Color() +
                            "に変換しました");
}

// The product goes into the box, not back into the bag, and is returned so that Convert can name
// it.
Ref<ItemData> ItemSelectCommon::ChangeBox(int item_id)
{
    m_ItemData->m_arrBox.Add(ItemData::Create(item_id, true));
    return m_ItemData->m_arrBox.Last();
}
