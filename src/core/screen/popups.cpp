/*
 * Opens and closes popups as children of one message object, whose first child is the backdrop.
 * Show makes a popup visible, and Open also stops the game's keys. When the last popup is closed,
 * Release hides the message object and lets the keys through again. Alerts use Show, so they do
 * not stop the keys themselves.
 */
#include "core/popups.h"

#include "core/game_main.h"
#include "core/text_edit.h"
#include "engine/scene/registry.h"
#include "menus/extra_button.h"
#include "play/game_button.h"

#include <fmt/format.h>

namespace {

constexpr int kOwnChildren = 1; // the backdrop
constexpr std::string_view kAlertPrefix = "AlertMessage_";

const auto registered = Register<ExtraButton>("ExtraButton").Handler("MessageDestroy", &ExtraButton::MessageDestroy);

void Release()
{
    GameMain::m_MessageObject->SetActive(false);
    GameButton::m_KeyStopFlg = false;
}

// A destroyed popup can still be listed among the children, so counting has to leave out those
// already marked.
bool Stays(const Handle<Object>& child)
{
    return !child->AwaitsDestruction();
}

} // namespace

Handle<Object> popups::Show(std::string_view path, std::string_view name)
{
    const Handle<Object> popup = Instantiate(path, GameMain::m_MessageObject, name);
    GameMain::m_MessageObject->SetActive(true);
    return popup;
}

Handle<Object> popups::Open(std::string_view path, std::string_view name)
{
    const Handle<Object> popup = Show(path, name);
    GameButton::m_KeyStopFlg = true;
    return popup;
}

Handle<Object> popups::OpenMessage(std::string_view name)
{
    return Open(fmt::format("Prefab/Message/{}", name), name);
}

void popups::Close(Handle<Object> popup)
{
    Destroy(popup);
    // With the backdrop and the popup just destroyed the count is 1 and the screen is released;
    // one more open popup makes it 2.
    if (GameMain::m_MessageObject->Children().CountIf(Stays) <= kOwnChildren)
        Release();
}

// Releases without counting, so the message object is hidden even if other popups are still open.
void popups::CloseAndRelease(Handle<Object> popup)
{
    Destroy(popup);
    Release();
}

void popups::CloseAllBut(const std::function<bool(const Object&)>& kept)
{
    const List<Handle<Object>> children = GameMain::m_MessageObject->Children();
    // Starting after the backdrop keeps it from being offered to the predicate and destroyed.
    for (int i = kOwnChildren; i < children.Count(); ++i)
        if (!kept(*children[i]))
            Destroy(children[i]);
    if (children.CountIf(Stays) <= kOwnChildren)
        Release();
}

bool popups::IsAlert(const Object& popup)
{
    return popup.Name().starts_with(kAlertPrefix);
}

void ExtraButton::MessageDestroy()
{
    popups::Close(Owner());
}

void GameMain::AlertDisp(int id, std::string_view strTitle, std::string_view strMessage)
{
    // The prefix in the name is what IsAlert looks for.
    m_DispAlertObject = popups::Show("Prefab/AlertMessage", fmt::format("{}{}", kAlertPrefix, id));
    TextEdit::SetGuiText(m_DispAlertObject, "AlertName", strTitle);
    TextEdit::SetGuiText(m_DispAlertObject, "AlertComment", strMessage);
}
