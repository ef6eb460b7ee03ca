/*
 * Finds the frontmost running widget under a point, and lets subclasses react when interactability
 * is set.
 */
#include "engine/ui/widget.h"

#include "engine/scene/canvas.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"

namespace {

const auto registered = Register<Widget>("Blocker");

} // namespace

void Widget::SetInteractable(bool interactable)
{
    SetLook(m_interactable, interactable);
    InteractableChanged();
}

Handle<Widget> Widget::At(Vec2 worldPoint)
{
    Component* front = nullptr;
    for (const Handle<Component>& widget : World::Get().widgets) {
        if (!widget->IsRunning())
            continue;
        const Object& object = *widget->Owner();
        // Interactability is not asked here, so that a disabled widget still blocks.
        if (object.WorldRect().Contains(worldPoint) && Clip::Admits(object, worldPoint) && object.GetAbove<Canvas>() &&
            (!front || IsInFrontOf(object, *front->Owner())))
            front = widget.Get();
    }
    // The cast relies on the list holding widgets only.
    return static_cast<Widget*>(front);
}
