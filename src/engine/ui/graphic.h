#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"

// What images and texts share. Colour is not inherited by children.
class Graphic : public Component {
public:
    Color GetColor() const { return m_color; }
    void SetColor(Color color) { SetLook(m_color, color); }
    void SetAlpha(float alpha) { SetColor(m_color.WithAlpha(alpha)); }

    // A button's say in the colour: the two are multiplied.
    void SetTint(Color tint) { SetLook(m_tint, tint); }

protected:
    Color Tint() const { return m_tint; }

private:
    Color m_color;
    Color m_tint;
};
