/*
 * Drives the item menu's pages and holds the list helpers they share. Start builds the pages and
 * hides them; Update then runs the one that m_dispSubMode names, either setting it up or redrawing
 * it. Destroying entries sets m_DestroyFlg, which makes the next Update do nothing, so new entries
 * are made a frame later at the earliest.
 */
#include "menus/item/menu_item_disp.h"

#include "actions/item_data.h"
#include "core/game_main.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "menus/extra_button.h"
#include "menus/widgets/info_panel.h"

#include <utility>

namespace {

constexpr Color kSwitchedOff = Color::Grey(0.5f);

const auto registered = Register<MenuItemDisp>("MenuItemDisp");

Handle<Toggle> TickBox(Handle<Object> entry)
{
    return entry->Find("MoveCheck")->Get<Toggle>();
}

} // namespace

Handle<MenuItemDisp> MenuItemDisp::Instance()
{
    return GameMain::m_MenuArray[GameMain::C_MENU_DISP_ITM]->Get<MenuItemDisp>();
}

void MenuItemDisp::Start()
{
    m_objPage = GameMain::m_MenuSubArray[GameMain::C_MENU_DISP_ITM];
    BuildBagPage();
    BuildBankPage();
    BuildShopPage();
    BuildUpgradePage();
    // Starts at the bag, so the base page at 0 keeps its state.
    for (int page = C_SUB_PAGE_BAG; page < m_objPage.Count(); ++page)
        m_objPage[page]->SetActive(false);
}

void MenuItemDisp::Update()
{
    // The exchange stands first so that the flag is cleared even while another menu is shown.
    if (std::exchange(m_DestroyFlg, false) || GameMain::m_dispMode != GameMain::C_MENU_DISP_ITM)
        return;
    const int page = GameMain::m_dispSubMode;
    Owner()->Find("ItemCanvas/ItemMaskPanel")->Get<ScrollView>()->elastic = m_bScrollDisp[page];
    if (!m_objPage[page]->IsActive())
        return;

    switch (page) {
    // When Reveal returns true the page is set up afresh instead of updated; the other two pages
    // with an information panel do the same.
    case C_SUB_PAGE_BAG: return info::Reveal(m_InfBag) ? EnterBagPage() : UpdateItem();
    case C_SUB_PAGE_BNK: return info::Reveal(m_InfBank) ? BankItemInitialize() : UpdateBank();
    case C_SUB_PAGE_SHP: return info::Reveal(m_InfShop) ? ShopItemInitialize() : UpdateShop();
    case C_SUB_PAGE_UPD: return UpdateUpgrade();
    default: return;
    }
}

void MenuItemDisp::ButtonActiveChange(Handle<Object> objButton, bool setActive)
{
    objButton->Get<Image>()->SetColor(setActive ? kWhite : kSwitchedOff);
    objButton->Get<Button>()->SetInteractable(setActive);
}

// The emptied list keeps its height until it is filled again, and so stays scrolled where it was.
void MenuItemDisp::DiscardEntries(Entries& list)
{
    // The parent is reached through the first entry, so this must happen before the list is
    // cleared. ReopenList turns the layout on again.
    if (!list.Empty())
        list[0]->Parent()->Get<Layout>()->SetEnabled(false);
    entries::Clear(list);
    m_DestroyFlg = true;
}

Handle<Object> MenuItemDisp::ReopenList(std::string_view path) const
{
    const Handle<Object> content = Owner()->Find(path);
    content->Get<Layout>()->SetEnabled(true);
    return content;
}

void MenuItemDisp::DestroyEntry(Entries& list, int position)
{
    Destroy(list[position]);
    list.RemoveAt(position);
    m_DestroyFlg = true;
}

MenuItemDisp::Entries MenuItemDisp::Ticked(const Entries& list)
{
    return list.Where([](Handle<Object> entry) { return TickBox(entry)->IsOn(); });
}

void MenuItemDisp::SetTicks(const Entries& list, bool on)
{
    for (const Handle<Object>& entry : list)
        TickBox(entry)->SetOn(on);
}

int MenuItemDisp::IndexOf(Handle<Object> entry)
{
    // This is the item's index in its data list, which differs from the entry's position when the
    // list shows only one kind.
    return entry->Get<ExtraButton>()->m_nButtonId;
}

bool MenuItemDisp::IsOfKind(const ItemData& item, int nTargetKnd)
{
    return nTargetKnd == kAllKinds || item.m_nItemDivMain == nTargetKnd;
}
