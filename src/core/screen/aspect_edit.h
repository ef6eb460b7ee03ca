#pragma once

#include "core/game_main.h"
#include "engine/base/geometry.h"

// Keeps the camera at the reference shape, with bars where the screen is taller or wider.
class AspectEdit : public Component {
public:
    void Update() override;

    // The viewport for that reference size on the current screen.
    static Rect calcAspect(float referenceWidth, float referenceHeight);

    Handle<Camera> cam;
    float width = GameMain::C_DISP_W;
    float height = GameMain::C_DISP_H;
};
