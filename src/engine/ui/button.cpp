/*
 * Derives a button's colour from its state and raises the click. The setters and the finger events
 * store what changed, then ApplyTint works out the whole tint afresh, so no earlier tint has to be
 * undone. A click needs a Press before it, and is raised once the pressed tint is gone.
 */
#include "engine/ui/button.h"

#include "engine/scene/registry.h"
#include "engine/ui/graphic.h"

#include <utility>

namespace {

const auto registered = Register<Button>("Button")
                            .Field("click", &Button::click)
                            .Field("tint", &Button::SetNormalTint)
                            .Field("interactable", &Button::SetInteractable);

constexpr Color kPressedTint = Color::Grey(0.7f);
constexpr Color kDisabledTint = Color::Grey(0.55f, 0.7f);

void SetTint(const Object& object, Color tint)
{
    if (const Handle<Graphic> graphic = object.Get<Graphic>())
        graphic->SetTint(tint);
}

} // namespace

void Button::SetNormalTint(Color tint)
{
    m_normalTint = tint;
    ApplyTint();
}

void Button::Press(Vec2)
{
    m_pressed = true;
    ApplyTint();
}

void Button::Release(bool clicked)
{
    const bool wasPressed = std::exchange(m_pressed, false);
    ApplyTint();
    if (clicked && wasPressed)
        click.Invoke();
}

void Button::InteractableChanged()
{
    ApplyTint();
    // ApplyTint reaches only the graphic on the button's own object, so the direct children are
    // tinted here.
    for (const Handle<Object>& child : Owner()->Children())
        SetTint(*child, Interactable() ? kWhite : kDisabledTint);
}

void Button::ApplyTint() const
{
    SetTint(*Owner(), m_normalTint * (!Interactable() ? kDisabledTint : m_pressed ? kPressedTint : kWhite));
}
