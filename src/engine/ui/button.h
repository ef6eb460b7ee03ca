#pragma once

#include "engine/base/color.h"
#include "engine/scene/event.h"
#include "engine/ui/widget.h"

// Tints its object's Image: darker while pressed, and grey, with its label, while not interactable.
// A finger does not hover, so the normal tint is the highlighted and the selected one too.
class Button : public Widget {
public:
    Color NormalTint() const { return m_normalTint; }
    void SetNormalTint(Color tint);

    void Press(Vec2 point) override;
    void Release(bool clicked) override;

    Event click;

private:
    void InteractableChanged() override;
    void ApplyTint() const;

    Color m_normalTint;
    bool m_pressed = false;
};
