#include "menus/return_button.h"

#include "core/game_main.h"
#include "core/popups.h"
#include "engine/scene/registry.h"
#include "menus/character/menu_character.h"
#include "menus/item/menu_item_disp.h"
#include "play/commands/run_menu.h"

namespace {

const auto registered = Register<ReturnButton>("ReturnButton").Handler("ButtonSelect", &ReturnButton::ButtonSelect);

constexpr int kBasePage = 0;

int PageAbove(int menu, int page)
{
    if (menu == GameMain::C_MENU_DISP_CHR && page == MenuCharacter::C_SUB_PAGE_JOB_DTL)
        return MenuCharacter::C_SUB_PAGE_JOB;
    if (menu == GameMain::C_MENU_DISP_CHR && page == MenuCharacter::C_SUB_PAGE_SKL_SLT)
        return MenuCharacter::C_SUB_PAGE_SKL;
    if (menu == GameMain::C_MENU_DISP_ITM && page == MenuItemDisp::C_SUB_PAGE_UPD)
        return MenuItemDisp::C_SUB_PAGE_BAG;
    return kBasePage;
}

} // namespace

void ReturnButton::ButtonSelect()
{
    const int menu = GameMain::m_dispMode, page = GameMain::m_dispSubMode;
    // During a run these two menus have no base page to go up to.
    const bool isRunsOwnMenu = GameMain::m_gameMode == GameMain::C_MODE_DGNMENU &&
                               (menu == GameMain::C_MENU_DISP_CHR || menu == GameMain::C_MENU_DISP_ITM);

    if (GameMain::m_gameMode == GameMain::C_MODE_DUNGEON) {
        // A fallen player has no retreat left: the fall ends in the death dialog or a revival.
        if (!GameMain::PlayerHasFallen())
            popups::Open("Prefab/SurrenderMessage", "SurrenderMessage");
    } else if (page != kBasePage && !isRunsOwnMenu)
        GameMain::RequestPage(menu, PageAbove(menu, page));
    else
        run_menu::Resume();
}
