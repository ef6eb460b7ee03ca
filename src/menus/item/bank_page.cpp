// The bank, which keeps items between runs.
#include "menus/item/menu_item_disp.h"

#include "actions/item_data.h"
#include "core/game_main.h"
#include "core/player_data.h"
#include "core/save_class.h"
#include "core/text_edit.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/scroll_view.h"
#include "menus/extra_button.h"
#include "menus/widgets/item_view.h"

#include <fmt/format.h>

namespace {

// Besides forming entry names, these words tell BankMove its direction: kBagWord means that items
// go to the bag, which decides the limit that MayMove checks.
constexpr std::string_view kBagWord = "Bag";
constexpr std::string_view kBankWord = "Bank";
constexpr std::string_view kBagList = "ITBKBagPanel/Viewport/Content";
constexpr std::string_view kBankList = "ITBKBankPanel/Viewport/Content";

// By C_BNK_BTN_*.
constexpr const char* kActionButtons[] = {"ITBKBankButton", "ITBKAllBankButton", "ITBKGetButton", "ITBKUpGradeButton",
                                          "ITBKSelButton"};

constexpr item_view::Paths kDescription{"InfBankImage", "InfBankName", "InfBankComment/scroll/content", "BankDiv"};

const auto registered = Register<ExtraButton>("ExtraButton")
                            .Handler("BankItemSelect", &ExtraButton::BankItemSelect)
                            .Handler("BankItem", &ExtraButton::BankItem)
                            .Handler("BankAllItem", &ExtraButton::BankAllItem)
                            .Handler("GetBankItem", &ExtraButton::GetBankItem)
                            .Handler("BankToSel", &ExtraButton::BankToSel)
                            .Handler("OpenBankEquipeDetail", &ExtraButton::OpenBankEquipeDetail)
                            .Handler("BankItemSort", &ExtraButton::BankItemSort)
                            .Handler("OpenBankMessage", &ExtraButton::OpenBankMessage);

MenuItemDisp::Items& Bag()
{
    // Returned by reference, so moves, sorts and sales through it change the player's own list.
    return GameMain::m_PlayerData->m_BagItemArray;
}

MenuItemDisp::Items& Bank()
{
    return GameMain::m_PlayerData->m_BankItemArray;
}

// Tells the player when the item cannot follow the `chosen` ones.
bool MayMove(const ItemData& item, int chosen, bool toBag)
{
    // The chosen items are not in the target yet, so they are counted on top of it. With two
    // places left in the bank, the items checked at chosen 0 and 1 fit and the one at 2 does not.
    const bool fits = toBag ? PlayerData::ChecAddBag(item.m_nItemDivMain, item.m_nItemDivSub, chosen + 1)
                            : Bank().Count() + chosen < GameMain::C_BNK_ITEM_NUM;
    // Only one message appears: lack of room is reported first, even if the item could not be
    // moved anyway.
    if (!fits)
        MessageData::DispMessage(MessageData::C_MSG_ITM_MOV_ALT);
    else if (item.m_nFriendArrayIndex != 0)
        MessageData(0, "倉庫移動不可", "倉庫に移動できないアイテムが含まれています").DispMessage();
    return fits && item.m_nFriendArrayIndex == 0;
}

// A box loses its contents on the way.
void Store(const Ref<ItemData>& item, MenuItemDisp::Items& place)
{
    // This holds for both directions, since BankMove uses it for storing and for taking back, and
    // ItemBank for single items.
    if (item->IsBox())
        item->m_arrBox.Clear();
    place.Add(item);
}

} // namespace

void MenuItemDisp::BuildBankPage()
{
    m_InfBank = info::Create("Prefab/Information/ItemBankInformation");
    m_BankEquipeDetaile = m_InfBank->Find("DetailButton");
    const Handle<Object> page = Instantiate("Prefab/Menu/Item/ItemBank", m_objPage[C_SUB_PAGE_BNK], "ItemBank");
    // Some of these buttons sit in the information panel and others on the page, so the panel is
    // searched first and the page is the fallback.
    for (const char* name : kActionButtons)
        m_BankButton.Add(m_InfBank->Find(name) ? m_InfBank->Find(name) : page->Find(name));
    ButtonActiveChange(m_BankButton[C_BNK_BTN_UPG], false);

    List<std::string> ranges;
    // An option's index is the page number that ends up in m_BankNo. With pages of 50 the first
    // two would read 1～50 and 51～100. A last page that is not full gets no option, so the bank's
    // size must be a multiple of kBankPageSize for every place to be reachable.
    for (int last = kBankPageSize; last <= GameMain::C_BNK_ITEM_NUM; last += kBankPageSize)
        ranges.Add(fmt::format("{}～{}", last - kBankPageSize + 1, last));
    const Handle<Dropdown> dropdown = page->Find("Dropdown")->Get<Dropdown>();
    dropdown->SetOptions(ranges);
    dropdown->changed.Add([this] { ChangeBankDropDown(); });
}

void MenuItemDisp::BankItemInitialize()
{
    // Both lists go, because a move changes both and the stored ids are positions. UpdateBank
    // builds them again on its next call.
    DiscardEntries(m_BankBagArray);
    DiscardEntries(m_BankBankArray);
    m_BankRepaint = true;
    m_InfBankIndex = kNoSelection;
}

void MenuItemDisp::ChangeBankDropDown()
{
    const Handle<Object> page = m_objPage[C_SUB_PAGE_BNK];
    // The page number has to be stored before the rebuild, since CreateBankButton computes its
    // range from it.
    m_BankNo = page->Find("ItemBank/Dropdown")->Get<Dropdown>()->Value();
    page->Find("ITBKBankPanel")->Get<ScrollView>()->SetVerticalPosition(1);
    BankItemInitialize();
}

void MenuItemDisp::UpdateBank()
{
    if (m_BankRepaint) {
        CreateBankButton(Bag(), kBagList, kBagWord, m_BankBagArray, kBagSide, kAllKinds);
        CreateBankButton(Bank(), kBankList, kBankWord, m_BankBankArray, kBankSide, kAllKinds);
        BankButtonColor(kNoSelection, kBagSide);
        m_BankRepaint = false;
    }
    const Handle<Object> page = m_objPage[C_SUB_PAGE_BNK];
    TextEdit::SetGuiText(page, "ITBankBagItemNumValue", std::to_string(PlayerData::GetBagIteNum()));
    TextEdit::SetGuiText(page, "ITBankBagItemNumMax", fmt::format("/{}", GameMain::m_PlayerData->m_BagItemMax));
    TextEdit::SetGuiText(page, "ITBankBankItemNumValue", std::to_string(Bank().Count()));
    TextEdit::SetGuiText(page, "ITBankBankItemNumMax", fmt::format("/{}", GameMain::C_BNK_ITEM_NUM));

    const Ref<ItemData> item = SelectedInBank();
    item_view::Describe(m_InfBank, kDescription, item);
    TextEdit::SetGuiText(m_InfBank, "InfBankPriceValue", item ? std::to_string(item->m_nSelPrice) : "");
    m_BankEquipeDetaile->Get<Button>()->SetInteractable(item && item->IsEquipment());
}

void MenuItemDisp::CreateBankButton(const Items& clsItemArray, std::string_view strParent,
                                    std::string_view strHedString, Entries& arrList, int nBankInfDisp, int nTargetKnd)
{
    const bool paged = nBankInfDisp == kBankSide;
    const int first = paged ? m_BankNo * kBankPageSize : 0;
    // Only the bank side is paged. On page 2 with pages of 50 and 120 items, first is 100 and end
    // is min(150, 120), so positions 100 to 119 are listed. If the page starts past the last item,
    // the loop does not run.
    const int end = paged ? std::min(first + kBankPageSize, clsItemArray.Count()) : clsItemArray.Count();
    const Handle<Object> parent = ReopenList(strParent);
    for (int i = first; i < end && clsItemArray[i]; ++i) {
        const ItemData& item = *clsItemArray[i];
        if (!IsOfKind(item, nTargetKnd))
            continue;
        const std::string name = fmt::format("{}BankButton_{:03}", strHedString, arrList.Count());
        const Handle<Object> entry = entries::Add(arrList, "Prefab/Button/ItemBankButton", parent, name);
        // The id is the position in the whole list, not on the page, so SelectedInBank and
        // BankMove can use it without knowing the page. The number in the name starts from 0 on
        // each page.
        entries::SetIds(entry, i, nBankInfDisp);
        entries::Label(entry, "ITBankItemName", item.GetName(), item.Icon());
    }
}

Ref<ItemData> MenuItemDisp::SelectedInBank() const
{
    const Items& items = m_InfBankDisp == kBankSide ? Bank() : Bag();
    return items.HasIndex(m_InfBankIndex) ? items[m_InfBankIndex] : nullptr;
}

void MenuItemDisp::SelectInBank(int index, int side)
{
    BankButtonColor(index, side);
    // Set before InfBttonControlBank, which decides about the upgrade button from the newly
    // selected item.
    m_InfBankIndex = index;
    m_InfBankDisp = side;
    InfBttonControlBank();
}

void MenuItemDisp::BankButtonColor(int nIndex, int nDiv)
{
    entries::Highlight(m_BankBagArray, nDiv == kBagSide ? nIndex : kNoSelection, m_ColorOff);
    // A bank index counts through the whole bank, while the entries cover one page: with pages of
    // 50, index 120 is entry 20. The side that was not chosen gets kNoSelection, so only one entry
    // is lit across both lists.
    entries::Highlight(m_BankBankArray, nDiv == kBankSide ? nIndex % kBankPageSize : kNoSelection, m_ColorOff);
}

void MenuItemDisp::InfBttonControlBank()
{
    const Ref<ItemData> item = SelectedInBank();
    // Every button but the upgrade is enabled even without a selected item, since storing, taking
    // back and selling here work on ticked entries.
    for (int i = 0; i < m_BankButton.Count(); ++i)
        ButtonActiveChange(m_BankButton[i], i != C_BNK_BTN_UPG || (item && item->IsEquipment()));
}

void MenuItemDisp::BankMove(Items& arrFromData, Entries& arrFromObj, Items& arrToData, Entries& arrToObj,
                            std::string_view strToParent, std::string_view strHedString)
{
    // The move has two passes. The first checks the ticked entries and collects their items while
    // the data stays untouched, because IndexOf gives positions that a removal would shift. The
    // second changes the data.
    Items chosen;
    for (const Handle<Object>& entry : Ticked(arrFromObj)) {
        const Ref<ItemData> item = arrFromData[IndexOf(entry)];
        // Stops at the first item that cannot go, but those accepted before it are still moved.
        // The player thus sees one message, not one for each remaining item.
        if (!MayMove(*item, chosen.Count(), strHedString == kBagWord))
            break;
        chosen.Add(item);
        entry->SetParentKeepingScreenPlace(Owner()->Find(strToParent));
        arrToObj.Add(entry);
        arrFromObj.Remove(entry);
    }
    // With nothing accepted the lists, the selection and the save all stay as they were.
    if (chosen.Empty())
        return;

    for (const Ref<ItemData>& item : chosen) {
        Store(item, arrToData);
        // Removes by item rather than by position, as each removal shifts the positions behind it.
        // The chosen list holds its own reference meanwhile.
        arrFromData.Remove(item);
    }
    // The bag page's selection is a bag position too, and this move may have shifted it.
    m_InfBagIndex = kNoSelection;
    BankItemInitialize();
    // Saves once, after both lists are complete, so that the stored state does not hold an item
    // twice or lose it.
    SaveClass::DataSave();
}

void MenuItemDisp::ItemBank(int nTarget, int nFromArray)
{
    const Ref<ItemData> item = PlayerItem(nTarget, nFromArray);
    if (!item)
        return;
    // These are the two conditions of MayMove, checked in the opposite order and with a different
    // text for the first. Both come before any change, so a refused item stays where it was.
    if (item->m_nFriendArrayIndex != 0)
        return MessageData(0, "倉庫不可アイテム", "倉庫に入れられないアイテムです").DispMessage();
    if (Bank().Count() >= GameMain::C_BNK_ITEM_NUM)
        return MessageData::DispMessage(MessageData::C_MSG_ITM_MOV_ALT);

    // Works for the bag and for a worn item alike; PlayerItemDelete then closes the gap in the bag
    // or empties the slot and refreshes the status.
    Store(item, Bank());
    PlayerItemDelete(nTarget, nFromArray);
    BagItemInitialize();
    SaveClass::DataSave();
}

void ExtraButton::BankItemSelect()
{
    MenuItemDisp::Instance()->SelectInBank(m_nButtonId, m_nSubInf);
}

void ExtraButton::BankItem()
{
    const Handle<MenuItemDisp> menu = MenuItemDisp::Instance();
    menu->BankMove(Bag(), menu->m_BankBagArray, Bank(), menu->m_BankBankArray, kBankList, kBankWord);
}

void ExtraButton::BankAllItem()
{
    MenuItemDisp::BankAllMove(MenuItemDisp::Instance()->m_BankBagArray);
}

void ExtraButton::GetBankItem()
{
    const Handle<MenuItemDisp> menu = MenuItemDisp::Instance();
    // The same move as BankItem with source and target swapped; the word at the end must match the
    // target, since BankMove derives the direction from it.
    menu->BankMove(Bank(), menu->m_BankBankArray, Bag(), menu->m_BankBagArray, kBagList, kBagWord);
}

// Sells from the side that was selected last.
void ExtraButton::BankToSel()
{
    const Handle<MenuItemDisp> menu = MenuItemDisp::Instance();
    if (menu->m_InfBankDisp == MenuItemDisp::kBankSide)
        menu->ItemSell(Bank(), menu->m_BankBankArray, MenuItemDisp::kTicked);
    else
        menu->ItemSell(Bag(), menu->m_BankBagArray, MenuItemDisp::kTicked);
}

void ExtraButton::OpenBankEquipeDetail()
{
    if (const Ref<ItemData> item = MenuItemDisp::Instance()->SelectedInBank())
        GameMain::EquipeDetailDisp(item);
}

void ExtraButton::BankItemSort()
{
    // Sorting changes bank positions only, so the bag page needs no rebuild, unlike in
    // BagItemSort.
    Bank().Sort(ItemData::ItemIdComp());
    MenuItemDisp::Instance()->BankItemInitialize();
}

void ExtraButton::OpenBankMessage() {}
