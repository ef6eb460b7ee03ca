#pragma once

#include "engine/base/list.h"
#include "engine/scene/component.h"
#include "menus/widgets/entry_list.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class InputField;
class ItemData;
class Status;

// The item menu: bag, bank, shop and upgrades. It builds its pages when it starts, and redraws the
// shown one every frame.
class MenuItemDisp : public Component {
public:
    using Entries = List<Handle<Object>>;
    using Items = List<Ref<ItemData>>;

    static constexpr int C_SUB_PAGE_BAS = 0;
    static constexpr int C_SUB_PAGE_BAG = 1;
    static constexpr int C_SUB_PAGE_BNK = 2;
    static constexpr int C_SUB_PAGE_SHP = 3;
    static constexpr int C_SUB_PAGE_UPD = 4;
    // Rows of the base page that open a dialog; they have no page.
    static constexpr int C_SUB_PAGE_GOLD_BANK = 3;
    static constexpr int C_SUB_PAGE_RLS = 4;
    static constexpr int C_SUB_PAGE_DRG = 5;
    static constexpr int C_SUB_PAGE_COK = 6;

    // Places of m_BagInfButton.
    static constexpr int C_BAG_INF_BTN_USE = 0;
    static constexpr int C_BAG_INF_BTN_EQP = 1;
    static constexpr int C_BAG_INF_BTN_UPG = 2;
    static constexpr int C_BAG_INF_BTN_BNK = 3;
    static constexpr int C_BAG_INF_BTN_SEL = 4;
    static constexpr int C_BAG_INF_BTN_RLS = 5;

    // Places of m_BankButton.
    static constexpr int C_BNK_BTN_BNK = 0;
    static constexpr int C_BNK_BTN_ALL = 1;
    static constexpr int C_BNK_BTN_GET = 2;
    static constexpr int C_BNK_BTN_UPG = 3;
    static constexpr int C_BNK_BTN_SEL = 4;

    // Each page has two lists: the bag, and one of its own.
    static constexpr int kBagSide = 0;
    static constexpr int kEquipmentSide = 1;
    static constexpr int kBankSide = 1;
    static constexpr int kShopSide = 1;

    static constexpr int kNoSelection = -1;
    static constexpr int kTicked = -1;   // in place of an index: the ticked entries
    static constexpr int kAllKinds = -1; // in place of an ItemData::C_MAIN_DIV_*
    static constexpr int kBankPageSize = 50;

    static constexpr Color m_ColorOff = Color::Grey(0.75f);
    static constexpr Color m_ColorOn = entries::kOn;

    static Handle<MenuItemDisp> Instance();

    void Start() override;
    void Update() override;

    static void ButtonActiveChange(Handle<Object> objButton, bool setActive);

    // The bag. nFromArray and fromInf are kBagSide or kEquipmentSide.

    // Call after every change of the bag: the list is built anew, with nothing selected.
    void BagItemInitialize();
    void UpdateItem();
    void CreateItemButton(int nTargetKnd);
    // Empty for no selection and for an empty slot.
    static Ref<ItemData> PlayerItem(int nTarget, int nFromArray);
    Ref<ItemData> SelectedInBag() const { return PlayerItem(m_InfBagIndex, m_InfBagDisp); }
    static Ref<Status> GetDiffStatus(int nTarget, int fromInf);
    void SetDiffColor(std::string_view strName, int nValue) const;
    void SelectInBag(int index, int side);
    void InfBttonControlBag();
    void BagBagButtonColor(int nIndex);
    void SetSorting(bool sorting);

    void BagItemUse(int nBagItemIndex);
    void ItemEquipe(int nTarget);
    void ItemTrash(int nTarget, int nFromArray);
    void ItemThrow(int nTarget, int nFromArray);
    static void PlayerItemDelete(int nTarget, int nFromArray);

    // The bank

    void BankItemInitialize();
    void UpdateBank();
    void CreateBankButton(const Items& clsItemArray, std::string_view strParent, std::string_view strHedString,
                          Entries& arrList, int nBankInfDisp, int nTargetKnd);
    Ref<ItemData> SelectedInBank() const;
    void SelectInBank(int index, int side);
    void BankButtonColor(int nIndex, int nDiv);
    void InfBttonControlBank();
    void ChangeBankDropDown();
    // From the bag page.
    void ItemBank(int nTarget, int nFromArray);
    // Moves the ticked entries, up to the first that is refused. strHedString is where to: "Bag" or "Bank".
    void BankMove(Items& arrFromData, Entries& arrFromObj, Items& arrToData, Entries& arrToObj,
                  std::string_view strToParent, std::string_view strHedString);
    // Only ticks them.
    static void BankAllMove(const Entries& arrFromObj) { SetTicks(arrFromObj, true); }

    // The shop

    void ShopItemInitialize();
    void UpdateShop();
    void CreateShopButton(const Items& clsItemArray, std::string_view strParent, std::string_view strHedString,
                          Entries& arrList, int nShopInfDisp, int nTargetKnd);
    Ref<ItemData> SelectedInShop() const;
    void SelectInShop(int index, int side);
    void ShopButtonColor(int nIndex, int nDiv);
    void ButtonIdResetShop(const Entries& arrTarget, std::string_view strHedString, int nInfBankDisp);
    void ShopItemDelete(Entries& arrItem, int nIndex);
    void ItemBuy(const Items& arrFromData, Items& arrToData, Entries& arrToObj, std::string_view strToParent,
                 std::string_view strHedString);
    // What the shop pays: the sale price, as the item's traits raise or lower it.
    static int SalePrice(const ItemData& item);
    // Sells the ticked entries (kTicked), or the bag page's selection.
    void ItemSell(Items& arrFromData, Entries& arrFromObj, int nIndex);
    static void ItemSell(Items& arrFromData, int nIndex, bool saveFlg);
    // Only ticks them.
    static void ItemAllSell(const Entries& arrFromObj) { SetTicks(arrFromObj, true); }

    // Upgrades

    // Goes to the upgrade page with this item; nothing without one.
    void OpenUpgrade(Ref<ItemData> item);
    void UpdateUpgrade();
    void UpdateUpgradeItem(std::string_view strTarget, const ItemData& clsItem) const;
    void UpgradeExecute();

    static inline const Array<bool> m_bScrollDisp{true, false, false, false, false}; // elastic
    static inline const Array<std::string> m_strEquipeName{"ITRightValue", "ITLeftValue", "ITHedValue", "ITBodyValue",
                                                           "ITFootValue",  "ITAcs1Value", "ITAcs2Value"};

    Entries m_objPage;
    bool m_DestroyFlg = false; // entries were destroyed, and the menu rests for a frame

    // Requests to build a page's lists anew.
    bool m_BagRepaint = true;
    bool m_BankRepaint = true;
    bool m_ShopRepaint = true;
    bool m_UpgradeRepaint = true;

    Handle<Object> m_InfBag;
    Handle<Object> m_InfSort;
    Handle<Object> m_SortingFilter;
    Entries m_BagInfButton;
    Handle<Object> m_BagTrashButton; // these two are shown during a run only
    Handle<Object> m_BagThrowButton;
    Handle<Object> m_BagEquipeDetaile;
    Entries m_BagItemArray;
    int m_InfBagIndex = kNoSelection;
    int m_InfBagDisp = kBagSide;
    bool m_SortingFlg = false; // sorting by hand: the selection is the entry to be moved

    Handle<Object> m_InfBank;
    Handle<Object> m_BankEquipeDetaile;
    Entries m_BankButton;
    Entries m_BankBagArray;
    Entries m_BankBankArray;
    int m_InfBankIndex = kNoSelection; // in the whole bank, not in its shown page
    int m_InfBankDisp = kBagSide;
    int m_BankNo = 0; // the shown page

    Handle<Object> m_InfShop;
    Handle<Object> m_ShopEquipeDetaile;
    Entries m_ShopBagArray;
    Entries m_ShopShopArray;
    int m_InfShopIndex = kNoSelection;
    int m_InfShopDisp = kBagSide;

    Ref<ItemData> m_UpgradeBefore; // the item itself
    Ref<ItemData> m_UpgradeAefter; // its upgraded copy
    std::int64_t m_UpgradePrice = 0;
    Handle<InputField> m_UpgradeInput;
    int m_ArrowIndex = 0;
    int m_ArrowCnt = 0;
    Color m_ArrowCollor = kClear;

private:
    void BuildBagPage();
    void BuildBankPage();
    void BuildShopPage();
    void BuildUpgradePage();

    static bool IsOfKind(const ItemData& item, int nTargetKnd);
    // Where the entry's item stands in the bag, the bank or the shop.
    static int IndexOf(Handle<Object> entry);
    static Entries Ticked(const Entries& list);
    static void SetTicks(const Entries& list, bool on);
    void DestroyEntry(Entries& list, int position);
    void DiscardEntries(Entries& list);
    // The parent of a list's entries, ready to take new ones.
    Handle<Object> ReopenList(std::string_view path) const;

    void EnterBagPage();
    void ShowEquipment() const;
    void ShowBagInformation();
    void ShowShopInformation() const;
    void AddShopEntry(const ItemData& item, int index, int side, Handle<Object> parent, std::string_view strHedString,
                      Entries& list);

    // Empty unless the field holds a whole number of 0 or more.
    std::optional<std::int64_t> UpgradeCount() const;
    // Negative when growth has taken the item past its limit.
    int UpgradesLeft() const;
    void CheckUpgradeLimit(std::int64_t count);
    void PreviewUpgrade(int count);
    void AnimateArrows();
};
