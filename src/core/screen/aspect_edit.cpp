/*
 * Fits the camera viewport to a reference shape, either from the component's own size or from
 * GameMain's fixed one.
 */
#include "core/screen/aspect_edit.h"

#include "engine/application.h"
#include "engine/scene/camera.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"

namespace {

const auto registered =
    Register<AspectEdit>("AspectEdit").Field("width", &AspectEdit::width).Field("height", &AspectEdit::height);

} // namespace

Rect AspectEdit::calcAspect(float referenceWidth, float referenceHeight)
{
    const Vec2 screen = Application::ScreenSize();
    // Above 1 the screen is wider than the reference. A 16:9 screen with a 4:3 reference gives
    // 1.333, hence width 0.75 and x 0.125.
    const float ratio = (screen.x / screen.y) / (referenceWidth / referenceHeight);
    if (ratio < 1)
        return {0, (1 - ratio) / 2, 1, ratio};
    return {(1 - 1 / ratio) / 2, 0, 1 / ratio, 1};
}

void AspectEdit::Update()
{
    cam = scene::Require("Main Camera")->Get<Camera>();
    cam->SetViewport(calcAspect(width, height));
}

void GameMain::CameraUpdate()
{
    m_CameraCompornent->SetViewport(AspectEdit::calcAspect(C_DISP_W, C_DISP_H));
}
