/*
 * Steps through the tutorial pop-ups: a press opens the following one or, on the last, lets the
 * keys act again, and then destroys the button's owner.
 */
#include "core/game_main.h"
#include "core/popups.h"
#include "engine/scene/registry.h"
#include "menus/extra_button.h"
#include "play/game_button.h"

#include <fmt/core.h>

namespace {

const auto registered = Register<ExtraButton>("ExtraButton").Handler("tutoNext", &ExtraButton::tutoNext);

constexpr int kLastPage = -1;

} // namespace

void ExtraButton::tutoNext()
{
    if (m_nButtonId == kLastPage) {
        GameButton::m_KeyStopFlg = false;
        if (!GameMain::m_ItemSelectMessage)
            GameMain::m_MessageObject->SetActive(false);
    } else {
        DispTutorial();
    }
    Destroy(Owner());
}

void ExtraButton::DispTutorial()
{
    // Path and object name differ by one: id 0 opens "Tutorial/tuto1" as "tuto0".
    popups::Open(fmt::format("Tutorial/tuto{}", m_nButtonId + 1), fmt::format("tuto{}", m_nButtonId));
}
