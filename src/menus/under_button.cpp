/*
 * Turns presses on the footer's tabs into page requests, with an optional sound.
 */
#include "menus/under_button.h"

#include "core/game_main.h"
#include "engine/scene/registry.h"
#include "menus/menu_base.h"
#include "menus/return_button.h"

namespace {

const auto registered = Register<UnderButton>("UnderButton")
                            .Field("nButtonId", &UnderButton::nButtonId)
                            .Handler("ButtonSelect", &UnderButton::ButtonSelect);
const auto registeredBase = Register<MenuBase>("MenuBase");

} // namespace

void UnderButton::ButtonSelect(bool SoundFlg)
{
    // In C_MODE_DGNMENU this tab acts as the header's return button, so it requests no page itself
    // and SoundFlg has no effect.
    if (GameMain::m_gameMode == GameMain::C_MODE_DGNMENU && nButtonId == GameMain::C_MENU_DISP_DGN) {
        GameMain::m_ReturnButton->Get<ReturnButton>()->ButtonSelect();
        return;
    }
    GameMain::RequestPage(nButtonId);
    if (SoundFlg)
        GameMain::PlaySe(GameMain::C_SE_MENUSELECT);
}
