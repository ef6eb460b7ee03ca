// The shop, and the sales of the bag and bank pages.
#include "menus/item/menu_item_disp.h"

#include "actions/item_data.h"
#include "core/equipe_type_data.h"
#include "core/game_main.h"
#include "core/player_data.h"
#include "core/save_class.h"
#include "core/status.h"
#include "core/text_edit.h"
#include "engine/base/numbers.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "menus/extra_button.h"
#include "menus/widgets/item_view.h"
#include "units/unit_data.h"

#include <fmt/format.h>

namespace {

constexpr std::string_view kBagWord = "Bag";
constexpr std::string_view kShopWord = "Shop";
constexpr std::string_view kBagList = "ITSPBagPanel/Viewport/Content";
constexpr std::string_view kShopList = "ITSPShopPanel/Viewport/Content";

constexpr Color kSellLabel{0.23f, 0.44f, 0.85f, 1};
constexpr Color kBuyLabel{1, 0.3f, 1, 1};

// What a trait answers about its item's price, and the percentage that this is worth.
constexpr int kCheaper = 1;
constexpr int kDearer = 2;
constexpr int kRatePerTrait = 50;

constexpr item_view::Paths kDescription{"InfShopImage", "InfShopName", "InfShopComment/scroll/content", "ShopDiv"};

const auto registered = Register<ExtraButton>("ExtraButton")
                            .Handler("ShopItemSelect", &ExtraButton::ShopItemSelect)
                            .Handler("ShopToBuy", &ExtraButton::ShopToBuy)
                            .Handler("ShopToSel", &ExtraButton::ShopToSel)
                            .Handler("ShopToAllSel", &ExtraButton::ShopToAllSel)
                            .Handler("OpenShopEquipeDetail", &ExtraButton::OpenShopEquipeDetail);

// A reference, so that buying and selling change the stored gold directly.
std::int64_t& Gold()
{
    return GameMain::PlayerUnit()->m_clsBaseStatus->m_lGold;
}

// Position 7 in the bag gives "BagShopButton_007". ShopItemDelete relies on the number being the
// last three characters.
std::string EntryName(std::string_view sideWord, int position)
{
    return fmt::format("{}ShopButton_{:03}", sideWord, position);
}

std::string PriceTag(const ItemData& item, int side)
{
    return fmt::format("{}G", side == MenuItemDisp::kShopSide ? item.m_nBuyPrice : item.m_nSelPrice);
}

} // namespace

void MenuItemDisp::BuildShopPage()
{
    m_InfShop = info::Create("Prefab/Information/ItemShopInformation");
    m_ShopEquipeDetaile = m_InfShop->Find("DetailButton");
    Instantiate("Prefab/Menu/Item/ItemShop", m_objPage[C_SUB_PAGE_SHP], "ItemShop");
}

// Only empties the lists and asks for a repaint. DiscardEntries also sets m_DestroyFlg, so the
// next Update rests and the one after it lets UpdateShop fill them.
void MenuItemDisp::ShopItemInitialize()
{
    DiscardEntries(m_ShopBagArray);
    DiscardEntries(m_ShopShopArray);
    m_ShopRepaint = true;
    m_InfShopIndex = kNoSelection;
}

void MenuItemDisp::UpdateShop()
{
    const PlayerData& player = *GameMain::m_PlayerData;
    // CreateShopButton appends to its list, so a repaint has to be requested together with
    // emptying both lists, as ShopItemInitialize does.
    if (m_ShopRepaint) {
        CreateShopButton(player.m_BagItemArray, kBagList, kBagWord, m_ShopBagArray, kBagSide, kAllKinds);
        CreateShopButton(GameMain::m_ShopMaster, kShopList, kShopWord, m_ShopShopArray, kShopSide, kAllKinds);
        ShopButtonColor(kNoSelection, kBagSide);
        m_ShopRepaint = false;
    }
    const Handle<Object> page = m_objPage[C_SUB_PAGE_SHP];
    TextEdit::SetGuiText(page, "ITShopBagItemNumValue", std::to_string(PlayerData::GetBagIteNum()));
    TextEdit::SetGuiText(page, "ITShopBagItemNumMax", fmt::format("/{}", player.m_BagItemMax));
    ShowShopInformation();
}

void MenuItemDisp::ShowShopInformation() const
{
    const Ref<ItemData> item = SelectedInShop();
    const bool buying = m_InfShopDisp == kShopSide;
    item_view::Describe(m_InfShop, kDescription, item);
    // Both labels get the same text: the word for buying price or selling price, or nothing
    // without a selection.
    for (const char* label : {"InfShopPriceLabelA", "InfShopPriceLabelB"})
        TextEdit::SetGuiText(m_InfShop, label, !item ? "" : buying ? "買値" : "売値");
    item_view::SetTextColor(m_InfShop, "InfShopPriceLabelB", buying ? kBuyLabel : kSellLabel);
    TextEdit::SetGuiText(m_InfShop, "InfShopPriceValue", item ? PriceTag(*item, m_InfShopDisp) : "");
    // The test for an item comes first, since the selection may be empty.
    m_ShopEquipeDetaile->Get<Button>()->SetInteractable(item && item->IsEquipment());
}

void MenuItemDisp::CreateShopButton(const Items& clsItemArray, std::string_view strParent,
                                    std::string_view strHedString, Entries& arrList, int nShopInfDisp, int nTargetKnd)
{
    const Handle<Object> parent = ReopenList(strParent);
    // The first empty slot ends the list. Entries keep i, the index in the data, even when
    // IsOfKind skips some: if only items 1 and 4 match, an empty list gets names ending in 000 and
    // 001 but ids 1 and 4.
    for (int i = 0; i < clsItemArray.Count() && clsItemArray[i]; ++i)
        if (IsOfKind(*clsItemArray[i], nTargetKnd))
            AddShopEntry(*clsItemArray[i], i, nShopInfDisp, parent, strHedString, arrList);
}

void MenuItemDisp::AddShopEntry(const ItemData& item, int index, int side, Handle<Object> parent,
                                std::string_view strHedString, Entries& list)
{
    const char* path = side == kShopSide ? "Prefab/Button/ItemShopShopButton" : "Prefab/Button/ItemShopBagButton";
    const Handle<Object> entry = entries::Add(list, path, parent, EntryName(strHedString, list.Count()));
    entries::SetIds(entry, index, side);
    entries::Label(entry, "ITShopItemName", item.GetName(), item.Icon());
    for (const char* price : {"ITShopPriceA", "ITShopPriceB"})
        TextEdit::SetGuiText(entry, price, PriceTag(item, side));
    // Goods for sale get full red in their second price text; its green, blue and alpha stay as
    // the prefab has them.
    if (side == kShopSide) {
        const Handle<Text> price = entry->Find("ITShopPriceB")->Get<Text>();
        Color color = price->GetColor();
        color.r = 1;
        price->SetColor(color);
    }
}

Ref<ItemData> MenuItemDisp::SelectedInShop() const
{
    const Items& items = m_InfShopDisp == kShopSide ? GameMain::m_ShopMaster : GameMain::m_PlayerData->m_BagItemArray;
    // kNoSelection is -1 and so no valid index; it gives an empty reference, as does an index past
    // the end.
    return items.HasIndex(m_InfShopIndex) ? items[m_InfShopIndex] : nullptr;
}

void MenuItemDisp::SelectInShop(int index, int side)
{
    ShopButtonColor(index, side);
    m_InfShopIndex = index;
    m_InfShopDisp = side;
}

void MenuItemDisp::ShopButtonColor(int nIndex, int nDiv)
{
    // One list gets the index and the other kNoSelection, so at most one entry in the two lists is
    // highlighted.
    entries::Highlight(m_ShopBagArray, nDiv == kBagSide ? nIndex : kNoSelection, m_ColorOff);
    entries::Highlight(m_ShopShopArray, nDiv == kShopSide ? nIndex : kNoSelection, m_ColorOff);
}

// Makes ids and names match the positions again after entries were removed, then drops ticks and
// selection. The position becomes the item's index, so the list must show the whole of its data,
// without a filter.
void MenuItemDisp::ButtonIdResetShop(const Entries& arrTarget, std::string_view strHedString, int nInfBankDisp)
{
    for (int i = 0; i < arrTarget.Count(); ++i) {
        entries::SetIds(arrTarget[i], i, nInfBankDisp);
        arrTarget[i]->SetName(EntryName(strHedString, i));
    }
    SetTicks(arrTarget, false);
    SelectInShop(kNoSelection, m_InfShopDisp);
}

void MenuItemDisp::ShopItemDelete(Entries& arrItem, int nIndex)
{
    DestroyEntry(arrItem, nIndex);
    m_InfShopIndex = kNoSelection;
    // Only entries from nIndex on have moved. Each keeps its name up to the last three digits:
    // after position 2 is deleted, "BagShopButton_003" becomes "BagShopButton_002" with id 2.
    for (int i = nIndex; i < arrItem.Count(); ++i) {
        const std::string& name = arrItem[i]->Name();
        arrItem[i]->SetName(fmt::format("{}{:03}", name.substr(0, name.size() - 3), i));
        arrItem[i]->Get<ExtraButton>()->m_nButtonId = i;
    }
}

// The selection stays, so that the same good can be bought again at once.
void MenuItemDisp::ItemBuy(const Items& arrFromData, Items& arrToData, Entries& arrToObj, std::string_view strToParent,
                           std::string_view strHedString)
{
    if (m_InfShopDisp != kShopSide || m_InfShopIndex == kNoSelection)
        return;
    const ItemData& good = *arrFromData[m_InfShopIndex];
    // Gold equal to the price is enough. Both refusals come before anything is changed, so they
    // leave gold and bag as they were.
    if (Gold() < good.m_nBuyPrice)
        return MessageData::DispMessage(MessageData::C_MSG_BUY_MNY_ALT);
    if (!PlayerData::ChecAddBag(good.m_nItemDivMain, good.m_nItemDivSub, 1))
        return MessageData::DispMessage(MessageData::C_MSG_BUY_LMT_ALT);

    const Ref<ItemData> item = good.Create(false);
    // The entry is added before the item, so Count() is still the index that the item is about to
    // get: in a bag of 4 it is 4.
    AddShopEntry(*item, arrToData.Count(), kBagSide, Owner()->Find(strToParent), strHedString, arrToObj);
    arrToData.Add(item);
    Gold() -= item->m_nBuyPrice;
    // Colours the lists again with the selection unchanged, so that the new bag entry is included.
    ShopButtonColor(m_InfShopIndex, m_InfShopDisp);
    ItemData::ItemCollectionUpdate(item);
    // Saved only once the item is in the bag and the gold is paid, so the save holds both.
    SaveClass::DataSave();
    GameMain::PlaySe(GameMain::C_SE_CASH);
}

int MenuItemDisp::SalePrice(const ItemData& item)
{
    // Traits add to one rate and don't multiply. For a sale price of 75, one dearer trait gives
    // 150% or 112.5, rounded up to 113; one cheaper trait gives 50% or 37.5, rounded up to 38.
    // Three cheaper ones make -50%, which the lower bound turns into 0.
    int rate = 100;
    for (const Ref<EquipeTypeData>& trait : item.m_arrSlot) {
        const int answer = trait->ExecuteEquipeType(nullptr, EquipeTypeData::C_TYPE_SELL);
        rate += answer == kDearer ? kRatePerTrait : answer == kCheaper ? -kRatePerTrait : 0;
    }
    return std::max(0, CeilToInt(static_cast<float>(rate) / 100.0f * static_cast<float>(item.m_nSelPrice)));
}

void MenuItemDisp::ItemSell(Items& arrFromData, Entries& arrFromObj, int nIndex)
{
    // Worn equipment isn't in arrFromData. It is put in a list of its own before it is taken off
    // the player, which keeps a reference to it for the sale.
    if (nIndex != kTicked && m_InfBagDisp == kEquipmentSide) {
        Items worn{PlayerItem(nIndex, kEquipmentSide)};
        PlayerItemDelete(nIndex, kEquipmentSide);
        ItemSell(worn, 0, false);
    } else {
        const Entries sold = nIndex == kTicked ? Ticked(arrFromObj) : Entries{arrFromObj[nIndex]};
        if (sold.Empty())
            return;
        // Each sale moves the later items up by one.
        for (int i = 0; i < sold.Count(); ++i) {
            // Ids stay as they were during the loop, hence the - i: ticked items 2, 5 and 6 are
            // removed at 2, 4 and 4. This needs the entries in ascending order of id. The entry
            // itself is looked up by position, as a filtered list has other positions than ids.
            ItemSell(arrFromData, IndexOf(sold[i]) - i, false);
            DestroyEntry(arrFromObj, arrFromObj.IndexOf(sold[i]));
        }
    }
    // The sales above pass false for saveFlg, so that many items cost a single save.
    SaveClass::DataSave();
    GameMain::PlaySe(GameMain::C_SE_CASH);
    m_InfShopIndex = kNoSelection;
    BagItemInitialize();
    BankItemInitialize();
}

void MenuItemDisp::ItemSell(Items& arrFromData, int nIndex, bool saveFlg)
{
    // The price is read before the removal, after which nIndex would mean the next item.
    Gold() += SalePrice(*arrFromData[nIndex]);
    arrFromData.RemoveAt(nIndex);
    if (saveFlg)
        SaveClass::DataSave();
}

void ExtraButton::ShopItemSelect()
{
    MenuItemDisp::Instance()->SelectInShop(m_nButtonId, m_nSubInf);
}

void ExtraButton::ShopToBuy()
{
    const Handle<MenuItemDisp> menu = MenuItemDisp::Instance();
    // Data, entries and list path must all belong to the bag, since ItemBuy adds to the three
    // together.
    menu->ItemBuy(GameMain::m_ShopMaster, GameMain::m_PlayerData->m_BagItemArray, menu->m_ShopBagArray, kBagList,
                  kBagWord);
}

void ExtraButton::ShopToSel()
{
    const Handle<MenuItemDisp> menu = MenuItemDisp::Instance();
    menu->ItemSell(GameMain::m_PlayerData->m_BagItemArray, menu->m_ShopBagArray, MenuItemDisp::kTicked);
    // The sale leaves the remaining entries with their old ids, which no longer fit the shortened
    // bag; they are numbered again here. With nothing ticked the sale returns early, and this
    // still clears the selection.
    menu->ButtonIdResetShop(menu->m_ShopBagArray, kBagWord, MenuItemDisp::kBagSide);
}

void ExtraButton::ShopToAllSel()
{
    // Nothing is sold yet: ShopToSel sells what is ticked.
    MenuItemDisp::ItemAllSell(MenuItemDisp::Instance()->m_ShopBagArray);
}

void ExtraButton::OpenShopEquipeDetail()
{
    // Without a selected item no popup is opened.
    if (const Ref<ItemData> item = MenuItemDisp::Instance()->SelectedInShop())
        GameMain::EquipeDetailDisp(item);
}
