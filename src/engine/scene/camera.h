#pragma once

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

// The size of every canvas, and of the part of the world that the screen shows.
inline constexpr Vec2 kCanvasSize{400, 640};

// Shows the world in a part of the screen; the rest stays black.
class Camera : public Component {
public:
    // In fractions of the screen.
    const Rect& Viewport() const { return m_viewport; }
    void SetViewport(const Rect& viewport) { SetLook(m_viewport, viewport); }

    // Through the object "Main Camera", to screen pixels from the lower left.
    static Affine WorldToScreen();

private:
    Rect m_viewport{0, 0, 1, 1};
};
