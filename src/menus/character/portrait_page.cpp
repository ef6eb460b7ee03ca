/*
 * Fills the portrait sub-page with its buttons and applies the portrait picked there. One
 * ExtraButton handler asks for the sub-page through GameMain, and the other passes its m_nButtonId
 * to the menu, which stores the choice on the player unit and re-tints the buttons.
 */
#include "core/game_main.h"
#include "engine/scene/registry.h"
#include "menus/character/menu_character.h"
#include "menus/extra_button.h"
#include "units/unit_data.h"

namespace {

const auto registered = Register<ExtraButton>("ExtraButton")
                            .Handler("ImageChangeButton", &ExtraButton::ImageChangeButton)
                            .Handler("ImageButton", &ExtraButton::ImageButton);

constexpr Color kNotChosen = Color::Grey(0.5f, 0.5f);

} // namespace

void MenuCharacter::UpdateImageChange()
{
    // The buttons are moved into the list once; without the flag each call would reparent them
    // again.
    if (m_CreateImageButton)
        return;
    const Handle<Object> list = m_objPage[C_SUB_PAGE_IMG]->Find("ImageListPanel/Panel");
    for (const Handle<Object>& button : m_ImgeButtonArray) {
        button->SetParent(list);
        button->SetActive(true);
    }
    m_CreateImageButton = true;
}

void MenuCharacter::ChoosePortrait(int portrait)
{
    const Ref<UnitData> player = GameMain::PlayerUnit();
    // The menu's index and the unit's are written together so that they cannot drift apart.
    m_ImageIndex = player->m_nImageIndex = portrait;
    player->m_sprImage = GameMain::PortraitSheet(portrait);
    entries::Highlight(m_ImgeButtonArray, portrait, kNotChosen);
}

void ExtraButton::ImageChangeButton()
{
    GameMain::m_changeDispSub = MenuCharacter::C_SUB_PAGE_IMG;
}

void ExtraButton::ImageButton()
{
    MenuCharacter::Instance()->ChoosePortrait(m_nButtonId);
}
