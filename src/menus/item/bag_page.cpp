// What the bag page shows, its selection and its two sorts.
#include "menus/item/menu_item_disp.h"

#include "actions/item_data.h"
#include "core/game_main.h"
#include "core/player_data.h"
#include "core/status.h"
#include "core/text_edit.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "menus/extra_button.h"
#include "menus/widgets/item_view.h"
#include "units/unit_data.h"

#include <fmt/format.h>

namespace {

constexpr Color kEmptySlot = Color::Grey(0.7f, 0.8f);
constexpr int kTownDrugId = 117;
constexpr int kFirstCrystalId = 6000;

// By C_BAG_INF_BTN_*.
constexpr const char* kActionButtons[] = {"UseButton",  "EquipeButton", "UpgradeButton",
                                          "BankButton", "SelButton",    "ReleaseButton"};

constexpr item_view::Paths kDescription{"InfItemImage", "InfItemName", "InfItemComment/scroll/content", "ItemDiv"};

const auto registered = Register<ExtraButton>("ExtraButton")
                            .Handler("BagItemSelect", &ExtraButton::BagItemSelect)
                            .Handler("EquipeItemSelect", &ExtraButton::EquipeItemSelect)
                            .Handler("BagItemSort", &ExtraButton::BagItemSort)
                            .Handler("BagBagSortMode", &ExtraButton::BagBagSortMode)
                            .Handler("MoveEquipe", &ExtraButton::MoveEquipe);

bool UsableInTown(const ItemData& item)
{
    // The comparison includes the bound: id 6000 passes, while 5999 passes only if the item is a
    // box. InfBttonControlBag asks this in town only; elsewhere every item of the main division
    // C_MAIN_DIV_ITEM can be used.
    return item.m_nItemId == kTownDrugId || item.IsBox() || item.m_nItemId >= kFirstCrystalId;
}

// Taking off and putting on share a place, and a switched-off button lets what lies beneath show through.
void ShowTakingOff(const MenuItemDisp::Entries& buttons, bool shown)
{
    buttons[MenuItemDisp::C_BAG_INF_BTN_RLS]->SetActive(shown);
    buttons[MenuItemDisp::C_BAG_INF_BTN_EQP]->SetActive(!shown);
}

} // namespace

void MenuItemDisp::BuildBagPage()
{
    m_InfBag = info::Create("Prefab/Information/ItemBagInformation");
    for (const char* name : kActionButtons)
        m_BagInfButton.Add(m_InfBag->Find(name));
    // This indexes m_BagInfButton, so the loop above must have filled it in the order of the
    // C_BAG_INF_BTN_* constants.
    ShowTakingOff(m_BagInfButton, false);
    m_BagTrashButton = m_InfBag->Find("TrashButton");
    m_BagThrowButton = m_InfBag->Find("ThrowButton");
    for (const Handle<Object>& button : {m_BagTrashButton, m_BagThrowButton}) {
        ButtonActiveChange(button, false);
        button->SetActive(false);
    }
    m_BagEquipeDetaile = m_InfBag->Find("DetailButton");

    m_SortingFilter = Instantiate("Prefab/Menu/Item/ItemBag", m_objPage[C_SUB_PAGE_BAG])->Find("SortFilterPanel");
    m_SortingFilter->SetActive(false);
    m_InfSort = info::Create("Prefab/SortingInformation");
}

void MenuItemDisp::EnterBagPage()
{
    SetSorting(false);
    BagItemInitialize();
}

void MenuItemDisp::BagItemInitialize()
{
    // Only drops the old entries and asks for new ones; UpdateItem builds them on its next call,
    // so several requests in a row cost one rebuild. The selection is cleared because it is a
    // position, and after a removal or a sort that position may hold another item.
    DiscardEntries(m_BagItemArray);
    m_BagRepaint = true;
    m_InfBagIndex = kNoSelection;
}

void MenuItemDisp::UpdateItem()
{
    // Only the entry list waits for a request. The counters, the slots and the information panel
    // are read anew on each call, so a change to them shows without a rebuild.
    if (m_BagRepaint) {
        CreateItemButton(kAllKinds);
        entries::Highlight(m_BagItemArray, kNoSelection, m_ColorOff);
        m_BagRepaint = false;
    }
    const Handle<Object> page = m_objPage[C_SUB_PAGE_BAG];
    TextEdit::SetGuiText(page, "ITBagItemNumValue", std::to_string(PlayerData::GetBagIteNum()));
    TextEdit::SetGuiText(page, "ITBagItemNumMax", fmt::format("/{}", GameMain::m_PlayerData->m_BagItemMax));
    ShowEquipment();
    // If the filter panel has been switched off while sorting is still on, this brings it back.
    // SetSorting also clears the selection, so a move that was half done starts over.
    if (m_SortingFlg && !m_SortingFilter->IsActive())
        SetSorting(true);
    ShowBagInformation();
}

void MenuItemDisp::CreateItemButton(int nTargetKnd)
{
    const Items& bag = GameMain::m_PlayerData->m_BagItemArray;
    const Handle<Object> parent = ReopenList("ITBagItemPanel/Viewport/Content");
    // The loop ends at the first empty reference, so the bag has to stay packed: an item behind a
    // gap would not be listed.
    for (int i = 0; i < bag.Count() && bag[i]; ++i) {
        if (!IsOfKind(*bag[i], nTargetKnd))
            continue;
        // The name counts the entries made, while SetIds below stores the bag position. If the
        // second of three items is filtered out, the third becomes ItemItemButton_001 but keeps id
        // 2, and the handlers work with that id.
        const std::string name = fmt::format("ItemItemButton_{:03}", m_BagItemArray.Count());
        const Handle<Object> entry = entries::Add(m_BagItemArray, "Prefab/Button/ItemBagButton", parent, name);
        entries::SetIds(entry, i, kBagSide);
        item_view::Label(entry, "ITBagItemName", *bag[i]);
    }
}

void MenuItemDisp::ShowEquipment() const
{
    const Handle<Object> panel = m_objPage[C_SUB_PAGE_BAG]->Find("ITEquipePanel");
    // One number serves as the index into both m_strEquipeName and the unit's equipment, so the
    // two must keep the same order. PlayerItem gives nothing for an empty slot, which then shows a
    // grey placeholder.
    for (int slot = 0; slot < m_strEquipeName.Count(); ++slot) {
        const Ref<ItemData> item = PlayerItem(slot, kEquipmentSide);
        TextEdit::SetGuiText(panel, m_strEquipeName[slot], item ? item->GetName() : "なし");
        item_view::SetTextColor(panel, m_strEquipeName[slot], item ? kWhite : kEmptySlot);
        const bool selected = m_InfBagDisp == kEquipmentSide && m_InfBagIndex == slot;
        entries::Tint(panel->Find(m_strEquipeName[slot])->Parent(), selected ? entries::kOn : m_ColorOff);
    }
}

void MenuItemDisp::ShowBagInformation()
{
    const Ref<ItemData> item = SelectedInBag();
    item_view::Describe(m_InfBag, kDescription, item);
    TextEdit::SetGuiText(m_InfBag, "InfBagPriceValue", item ? item->GetPrice() : "");
    m_BagEquipeDetaile->Get<Button>()->SetInteractable(item && (item->IsEquipment() || item->m_nFriendArrayIndex != 0));

    info::SetStats(m_InfBag, "IT", "Value", item ? *item->m_clsRealStatus : Status(), "{:+}");
    // The gain is a default Status when nothing is selected, so the result can be dereferenced
    // without a check. The format always writes a sign: 5 becomes (+5), -3 becomes (-3) and 0
    // becomes (+0).
    for (const info::Stat& stat : info::SevenStats(*GetDiffStatus(m_InfBagIndex, m_InfBagDisp))) {
        const std::string name = fmt::format("Diff{}Value", stat.name);
        TextEdit::SetGuiText(m_InfBag, name, fmt::format("({:+})", stat.value));
        SetDiffColor(name, stat.value);
    }

    if (item) {
        item_view::SetTextColor(m_InfBag, kDescription.name, item_view::NameColor(*item));
        item_view::SetTextColor(m_InfBag, kDescription.comment, item_view::NameColor(*item));
    } else {
        // InfBttonControlBag returns early without an item, and BagItemInitialize does not touch
        // the buttons. Without this loop they would stay enabled after the selected item was
        // dropped, thrown or stored.
        for (const Handle<Object>& button : m_BagInfButton)
            ButtonActiveChange(button, false);
        ButtonActiveChange(m_BagTrashButton, false);
        ButtonActiveChange(m_BagThrowButton, false);
        // Taking off is offered for a chosen slot only, not for one that was chosen before.
        if (m_InfBagIndex == kNoSelection)
            ShowTakingOff(m_BagInfButton, false);
    }
}

Ref<ItemData> MenuItemDisp::PlayerItem(int nTarget, int nFromArray)
{
    // A side other than kEquipmentSide reads the bag. A bad index and an empty slot both give an
    // empty result, and callers rely on this as their only range check.
    const Items& items =
        nFromArray == kEquipmentSide ? GameMain::PlayerUnit()->m_arrEquipe : GameMain::m_PlayerData->m_BagItemArray;
    return items.HasIndex(nTarget) ? items[nTarget] : nullptr;
}

Ref<Status> MenuItemDisp::GetDiffStatus(int nTarget, int fromInf)
{
    const Ref<ItemData> item = PlayerItem(nTarget, fromInf);
    return item ? item_view::RealGain(*item) : MakeRef<Status>();
}

void MenuItemDisp::SetDiffColor(std::string_view strName, int nValue) const
{
    item_view::SetTextColor(m_InfBag, strName, item_view::DiffColor(nValue));
}

void MenuItemDisp::SelectInBag(int index, int side)
{
    if (side == kBagSide)
        BagBagButtonColor(index);
    // Index and side belong together and must both be set before InfBttonControlBag, which looks
    // the item up through them.
    m_InfBagIndex = index;
    m_InfBagDisp = side;
    InfBttonControlBag();
}

void MenuItemDisp::BagBagButtonColor(int nIndex)
{
    // Passes a bag position as an entry position. The two agree because UpdateItem builds the list
    // with kAllKinds; a filtered list would light the wrong entry.
    entries::Highlight(m_BagItemArray, nIndex, m_ColorOff);
}

void MenuItemDisp::InfBttonControlBag()
{
    const auto offer = [this](int button, bool on) { ButtonActiveChange(m_BagInfButton[button], on); };
    const bool worn = m_InfBagDisp == kEquipmentSide;
    // Comes before the check for an item, so that choosing an empty slot also swaps the two
    // buttons that share a place.
    ShowTakingOff(m_BagInfButton, worn);
    const Ref<ItemData> item = SelectedInBag();
    if (!item)
        return;

    const bool inTown = GameMain::m_gameMode == GameMain::C_MODE_MENU;
    offer(C_BAG_INF_BTN_USE, item->m_nItemDivMain == ItemData::C_MAIN_DIV_ITEM && (!inTown || UsableInTown(*item)));
    offer(C_BAG_INF_BTN_EQP, item->IsEquipment() && !worn);
    offer(C_BAG_INF_BTN_RLS, item->IsEquipment() && worn);
    // In a dungeon, a player without the blacksmith trait leaves this condition unmet, and the
    // upgrade button keeps the state it had while nothing was selected.
    if (inTown || GameMain::PlayerUnit()->HasTrait(Status::C_TYP_BLACKSMITH))
        offer(C_BAG_INF_BTN_UPG, item->IsEquipment());
    // The two branches split the ways to part with an item: storing and selling in town, dropping
    // and throwing in a dungeon. The other pair is left untouched.
    if (inTown) {
        offer(C_BAG_INF_BTN_BNK, true);
        offer(C_BAG_INF_BTN_SEL, true);
    } else {
        ButtonActiveChange(m_BagTrashButton, true);
        ButtonActiveChange(m_BagThrowButton, true);
    }
}

void MenuItemDisp::SetSorting(bool sorting)
{
    m_SortingFlg = sorting;
    m_InfSort->SetActive(sorting);
    m_SortingFilter->SetActive(sorting);
    if (sorting) {
        // BagItemSelect takes a selection made during sorting as the item to move. If an older
        // selection survived the switch, the first press would already move that item. Leaving the
        // mode keeps the selection.
        BagBagButtonColor(kNoSelection);
        m_InfBagIndex = kNoSelection;
    }
}

void ExtraButton::BagItemSelect()
{
    const Handle<MenuItemDisp> menu = MenuItemDisp::Instance();
    // Sorting takes two presses: the first selects the item, the second names the target.
    // BagItemOneSort clears the selection at its end, so the next press begins a new move.
    if (menu->m_SortingFlg && menu->m_InfBagIndex != MenuItemDisp::kNoSelection)
        BagItemOneSort(menu->m_InfBagIndex, m_nButtonId);
    else
        menu->SelectInBag(m_nButtonId, MenuItemDisp::kBagSide);
}

// While sorting, a selection is a bag position to be moved, which a slot is not.
void ExtraButton::EquipeItemSelect()
{
    if (const Handle<MenuItemDisp> menu = MenuItemDisp::Instance(); !menu->m_SortingFlg)
        menu->SelectInBag(m_nButtonId, m_nSubInf);
}

// The item lands just before the one that stood at `to`.
void ExtraButton::BagItemOneSort(int from, int to)
{
    List<Ref<ItemData>>& bag = GameMain::m_PlayerData->m_BagItemArray;
    if (bag.HasIndex(from) && bag.HasIndex(to)) {
        const Ref<ItemData> item = bag[from];
        bag.RemoveAt(from);
        // Taking the item out shifts the later ones down, hence the correction. In A B C D, moving
        // 0 to 3 leaves B C D and inserts at 2, giving B C A D. Moving 3 to 1 inserts at 1, giving
        // A D B C. With equal positions the order is unchanged.
        bag.Insert(from < to ? to - 1 : to, item);
    }
    // Runs for a bad index too, so that the pending selection is cleared either way.
    MenuItemDisp::Instance()->BagItemInitialize();
}

void ExtraButton::BagItemSort()
{
    GameMain::m_PlayerData->m_BagItemArray.Sort(ItemData::ItemIdComp());
    MenuItemDisp::Instance()->BagItemInitialize();
    // The bank page lists the bag as well, so its entries hold bag positions that the sort has
    // made stale.
    MenuItemDisp::Instance()->BankItemInitialize();
}

void ExtraButton::BagBagSortMode()
{
    const Handle<MenuItemDisp> menu = MenuItemDisp::Instance();
    menu->SetSorting(!menu->m_SortingFlg);
}

void ExtraButton::MoveEquipe()
{
    GameMain::RequestPage(GameMain::C_MENU_DISP_ITM, MenuItemDisp::C_SUB_PAGE_BAG);
}
