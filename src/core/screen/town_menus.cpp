/*
 * Switches the screen between menus and their pages, and builds the page buttons from the button
 * table. RequestPage records a wish, and ChangeDisp compares it with what is shown and carries out
 * the difference, redrawing the tabs, the return button and the page. CreateMenu needs the menu
 * objects, page lists and button table to be in place, since it hangs its buttons on page 0 of a
 * menu.
 */
#include "core/game_main.h"

#include "core/dungeon_data.h"
#include "core/text_edit.h"
#include "engine/resources/template.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "menus/public_menu_button.h"
#include "menus/under_button.h"

#include <fmt/format.h>

namespace {

constexpr Color kIdleTab = Color::Grey(0.56f);
constexpr Color kReturnEnabled{0.2784314f, 0.5803922f, 1, 1};
constexpr Color kReturnDisabled = Color::Grey(0.3f, 0.5f);
constexpr float kButtonPitch = 85;
constexpr float kPageHeightPerButton = 130;

void ShowMenu(int menu)
{
    for (int i = 0; i < GameMain::C_MENU_NUM; ++i) {
        GameMain::m_MenuArray[i]->SetActive(i == menu);
        GameMain::m_UnderButton[i]->Get<Image>()->SetColor(i == menu ? kWhite : kIdleTab);
    }
}

// In a run the character and item menus open straight on the status and the bag.
int DefaultPage(int menu)
{
    const bool inRun = GameMain::m_gameMode == GameMain::C_MODE_DGNMENU;
    return inRun && (menu == GameMain::C_MENU_DISP_CHR || menu == GameMain::C_MENU_DISP_ITM) ? 1 : 0;
}

// The child panels are switched off one by one as well, so that none of them is still on when the
// parent is next shown.
void HideInformation()
{
    for (const Handle<Object>& panel : GameMain::m_InformationObject->Children())
        panel->SetActive(false);
    GameMain::m_InformationObject->SetActive(false);
}

void ShowPage(int menu, int page)
{
    const List<Handle<Object>>& pages = GameMain::m_MenuSubArray[menu];
    for (int i = 0; i < pages.Count(); ++i)
        pages[i]->SetActive(i == page);

    const Handle<Object> mask = scene::Find(GameMain::m_MenuName[menu] + "MaskPanel");
    // A menu may lack a mask panel or a scroll view; its page is then shown without scrolling.
    // Where both exist, page must be a valid index, as pages[page] is read.
    if (const Handle<ScrollView> view = mask ? mask->Get<ScrollView>() : nullptr) {
        view->content = pages[page];
        // A page opens on its first entries: at the top, or at the bottom of a list that grows upwards.
        view->SetVerticalPosition(pages[page]->GetPlacement().pivot.y);
    }
}

Handle<Object> CreatePageButton(int menu, int row, const std::string& label)
{
    const std::string name = fmt::format("{}MenuButton_{:03}", GameMain::m_MenuName[menu], row);
    const Handle<Object> button =
        Instantiate("Prefab/Button/PublicMenuButton", GameMain::m_MenuSubArray[menu][0], name);
    // Row 0 stays where the prefab puts it; row 2 is moved by -170.
    button->MoveBy({0, -kButtonPitch * static_cast<float>(row)});
    TextEdit::SetGuiText(button, "ButtonName_before", label);
    TextEdit::SetGuiText(button, "ButtonName_back", label);

    const Handle<PublicMenuButton> handler = button->Get<PublicMenuButton>();
    handler->nTargetMode = menu;
    handler->nButtonId = row;
    handler->m_ButtonString = label;
    return button;
}

} // namespace

// Nothing changes on screen until ChangeDisp runs, and a second request before then replaces the
// first.
void GameMain::RequestPage(int menu, int page)
{
    m_changeDispMode = menu;
    m_changeDispSub = page;
}

void GameMain::ChangeDisp()
{
    // A change of menu goes on to the page work even if the page number stays the same, because
    // the new menu has its own page list.
    if (m_dispMode != m_changeDispMode) {
        m_BeforeMode = m_dispMode;
        m_dispMode = m_changeDispMode;
        ShowMenu(m_dispMode);
    } else if (m_dispSubMode == m_changeDispSub) {
        return;
    }

    m_BeforePage = 0;
    if (m_changeDispSub == kDefaultPage)
        m_changeDispSub = DefaultPage(m_dispMode);
    // DefaultPage has already replaced kDefaultPage in the request itself, so the next call finds
    // request and display equal and returns early.
    m_dispSubMode = m_changeDispSub;
    SetReturnButton(m_dispSubMode != 0 || m_gameMode == C_MODE_DGNMENU);
    HideInformation();
    ShowPage(m_dispMode, m_dispSubMode);
}

// The dungeon menu lists dungeons, not pages.
void GameMain::CreateMenu()
{
    m_MenuButtonArray = Array<List<Handle<Object>>>(C_MENU_NUM);
    for (int menu = C_MENU_DISP_CHR; menu < C_MENU_NUM; ++menu) {
        List<Handle<Object>>& buttons = m_MenuButtonArray[menu];
        for (const MenuButtonData& data : m_MenuButtonDataArray[menu])
            buttons.Add(CreatePageButton(menu, data.m_nButtonId, data.m_strName));

        const Handle<Object> page = m_MenuSubArray[menu][0];
        // The width is kept. Six buttons give a height of 780, more than the 510 that six pitches
        // take up.
        page->SetSize({page->Size().x, kPageHeightPerButton * static_cast<float>(buttons.Count())});
    }
    m_UnderButton[C_MENU_DISP_DGN]->Get<UnderButton>()->ButtonSelect(false);
}

void GameMain::SetReturnButton(bool bDisp)
{
    m_ReturnButton->Get<Button>()->SetInteractable(bDisp);
    m_ReturnButton->Get<Image>()->SetColor(bDisp ? kReturnEnabled : kReturnDisabled);
}

void GameMain::SetDungeonImage(Handle<Object> obj, int no)
{
    // The number follows a fixed 0: 3 loads background_03.
    obj->Get<Image>()->SetSprite(Sprite::Load(fmt::format("image/Background/background_0{}", no)));
    if (no == DungeonData::C_IMAGE_SABAKU)
        obj->SetLocalPosition({obj->LocalPosition().x, -100});
}
