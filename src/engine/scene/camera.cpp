/*
 * Registers the camera component and works out how world points map to screen pixels.
 */
#include "engine/scene/camera.h"

#include "engine/host.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"

namespace {

const auto registered = Register<Camera>("Camera");

} // namespace

Affine Camera::WorldToScreen()
{
    // Without such an object a default camera's viewport, the full screen, is used.
    const Handle<Object> object = scene::Find("Main Camera");
    const Rect viewport = object ? object->Get<Camera>()->Viewport() : Camera().Viewport();
    const Vec2 screen = Host::Current().ScreenSize();
    const Vec2 pixels = viewport.Size() * screen;
    // On a screen of 800 by 1280 the full viewport gives a scale of 2 and puts the world's origin
    // at pixel (400, 640), the centre.
    return {{pixels.x / kCanvasSize.x, 0}, {0, pixels.y / kCanvasSize.y}, viewport.Centre() * screen};
}
