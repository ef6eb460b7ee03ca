/*
 * Passes a press on to the item menu: m_KeyDiv picks the page, m_nButtonId and m_nSubInf say which
 * entry was meant. Nothing is selected while m_KeyStopFlg is set.
 */
#include "menus/item/item_button.h"

#include "engine/scene/registry.h"
#include "menus/item/menu_item_disp.h"

namespace {

const auto registered = Register<ItemButton>("ItemButton")
                            .Field("m_KeyDiv", &ItemButton::m_KeyDiv)
                            .Field("m_nButtonId", &ItemButton::m_nButtonId)
                            .Field("m_nSubInf", &ItemButton::m_nSubInf);

} // namespace

void ItemButton::Start()
{
    m_FrameCnt = 0;
    // The flag is static, so one button's start releases them all.
    m_KeyStopFlg = false;
}

void ItemButton::ButtonSelect()
{
    if (m_KeyStopFlg)
        return;
    const Handle<MenuItemDisp> menu = MenuItemDisp::Instance();
    switch (m_KeyDiv) {
    case kBagPage: return menu->SelectInBag(m_nButtonId, MenuItemDisp::kBagSide);
    case kBankPage: return menu->SelectInBank(m_nButtonId, m_nSubInf);
    default: return menu->SelectInShop(m_nButtonId, m_nSubInf);
    }
}
