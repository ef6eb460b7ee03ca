#include "play/commands/run_menu.h"

#include "core/game_main.h"
#include "core/player_data.h"
#include "core/status.h"
#include "engine/scene/object.h"
#include "floor/map_data.h"
#include "menus/character/menu_character.h"
#include "menus/item/menu_item_disp.h"
#include "menus/under_button.h"
#include "play/editors/move_screen.h"
#include "units/friend_data.h"
#include "units/unit_data.h"

namespace {

void ShowMenus(bool shown)
{
    GameMain::m_objMenuBase->SetActive(shown);
    GameMain::m_UnderPanel->SetActive(shown);
    for (const Handle<Object>& tab : GameMain::m_UnderButton)
        tab->SetActive(shown);
    GameMain::m_MenuBack->SetActive(!shown); // the floor shows through in place of the town
}

// Jobs, skills, the bank and the shop belong to the town; discarding and throwing to a run.
void OfferTownServices(bool inTown)
{
    for (const int menu : {GameMain::C_MENU_DISP_CHR, GameMain::C_MENU_DISP_ITM})
        for (const int row : {1, 2})
            GameMain::m_MenuButtonArray[menu][row]->SetActive(inTown);
    MenuCharacter::Instance()->m_ButtonJob->SetActive(inTown);
    MenuCharacter::Instance()->m_ButtonSkill->SetActive(inTown);

    MenuItemDisp& items = *MenuItemDisp::Instance();
    const bool smith = GameMain::PlayerUnit()->HasTrait(Status::C_TYP_BLACKSMITH);
    items.m_BagInfButton[MenuItemDisp::C_BAG_INF_BTN_UPG]->SetActive(inTown || smith);
    items.m_BagInfButton[MenuItemDisp::C_BAG_INF_BTN_SEL]->SetActive(inTown);
    items.m_BagInfButton[MenuItemDisp::C_BAG_INF_BTN_BNK]->SetActive(inTown);
    items.m_BagTrashButton->SetActive(!inTown);
    items.m_BagThrowButton->SetActive(!inTown);
}

} // namespace

void run_menu::Open()
{
    // A corridor run would walk on behind the menu, unwatched.
    GameMain::m_PlayerData->EndAutoMove();
    GameMain::m_gameMode = GameMain::C_MODE_DGNMENU;
    ShowMenus(true);
    GameMain::m_UnderButton[GameMain::C_MENU_DISP_ITM]->Get<UnderButton>()->ButtonSelect(true);
    OfferTownServices(false);
    GameMain::m_ControlCanvas->SetActive(false);
    GameMain::m_MapCanvas->SetActive(false);
}

void run_menu::Close()
{
    OfferTownServices(true);
    ShowMenus(false);
    GameMain::m_InformationObject->SetActive(false);
    // Left open, it would lie over the floor, or over the result screen.
    move_screen::Cancel();
}

void run_menu::Resume()
{
    GameMain::m_gameMode = GameMain::C_MODE_DUNGEON;
    Close();
    GameMain::m_ControlCanvas->SetActive(true);
    GameMain::m_MapCanvas->SetActive(true);

    for (const Ref<FriendData>& ally : GameMain::Map()->m_FriendArray) {
        if (UnitData& unit = *ally->m_FriendUnit; unit.m_MotionDiv == UnitData::C_MTN_NON && unit.m_MotionDst) {
            unit.m_MotionDep.reset();
            unit.m_MotionDst.reset();
        }
    }
}
