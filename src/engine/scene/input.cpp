/*
 * Turns the host's queued events into presses, drags and releases of widgets and colliders.
 * Dispatch runs once per frame: it applies events up to the first button change, converts the
 * pointer to world coordinates, and then calls Press, Drag or Release. Press remembers the widget
 * and collider it hit, and the later calls go to those two wherever the pointer moves. The query
 * functions read the same shared state, so their answers hold until the next Dispatch.
 */
#include "engine/scene/input.h"

#include "engine/base/restart.h"
#include "engine/host.h"
#include "engine/scene/camera.h"
#include "engine/scene/collider.h"
#include "engine/scene/world.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"

#include <deque>
#include <utility>

namespace input {
namespace {

// A press that travels this far on a button inside a list scrolls the list instead.
constexpr float kDragThreshold = 8;

struct State {
    std::deque<InputEvent> waiting;
    // Lies off the screen until the first pointer event arrives.
    Vec2 screenPosition{-1, -1};
    Vec2 worldPosition;
    bool held = false;
    bool wasHeld = false;
    bool backHeld = false;

    Vec2 pressPoint;
    Handle<Widget> pressedWidget;
    Handle<BoxCollider> pressedCollider;
} state;

const OnRestart reset{[] { state = {}; }};

Vec2 ToWorld(Vec2 screenPosition)
{
    return Camera::WorldToScreen().Inverse()(screenPosition);
}

Handle<ScrollView> ScrollViewAround(Handle<Widget> widget)
{
    return widget ? widget->Owner()->GetAbove<ScrollView>() : nullptr;
}

// True when a button went down or up, which the game must see for a frame before the next event.
bool Apply(const InputEvent& event)
{
    using Kind = InputEvent::Kind;
    switch (event.kind) {
    case Kind::PointerMove: state.screenPosition = event.position; return false;
    case Kind::PointerDown:
    case Kind::PointerUp:
        state.screenPosition = event.position;
        state.held = event.kind == Kind::PointerDown;
        return true;
    case Kind::BackDown:
    case Kind::BackUp: state.backHeld = event.kind == Kind::BackDown; return true;
    case Kind::Wheel:
        // The wheel scrolls the list under the pointer's last known place, and the event's
        // position holds the amount, not a point.
        if (const Handle<ScrollView> view = ScrollViewAround(Widget::At(ToWorld(state.screenPosition))))
            view->Scroll(event.position.y);
        return false;
    case Kind::Pause:
    case Kind::Resume: World::Get().Pause(event.kind == Kind::Pause); return false;
    case Kind::Text:
    case Kind::Composition:
    case Kind::Backspace:
    case Kind::Enter:
        // Typing goes to the field in focus and is dropped when there is none.
        if (const Handle<InputField> field = InputField::Focused())
            field->Type(event);
        return false;
    }
    return false;
}

void CallPressedCollider(void (Component::*callback)())
{
    if (!state.pressedCollider)
        return;
    // Walked by index with the size read anew, because a callback may add components to this
    // object and so move the vector's storage. Each one is tested just before its call, since an
    // earlier callback may have disabled it.
    const auto& components = state.pressedCollider->Owner()->Components();
    for (std::size_t i = 0; i < components.size(); ++i)
        if (components[i]->IsRunning())
            World::Call(*components[i], callback);
}

void Press(Vec2 point)
{
    const Handle<Widget> widget = Widget::At(point);
    // Pressing anything but the focused field itself, even empty space, ends the editing.
    if (const Handle<InputField> field = InputField::Focused(); field && field.Get() != widget.Get())
        field->EndEditing();

    state.pressPoint = point;
    state.pressedWidget = widget;
    // Widget and collider are looked up independently, so one press can reach both. A widget that
    // is not interactable is remembered as well, but gets no Press.
    state.pressedCollider = BoxCollider::FirstAt(point);
    if (widget && widget->Interactable())
        widget->Press(point);
    CallPressedCollider(&Component::OnPress);
}

void Drag(Vec2 point)
{
    Handle<Widget>& widget = state.pressedWidget;
    // The straight distance counts: a move of (6, 6) is about 8.5 long and passes the threshold of
    // 8.
    if (widget && !widget->KeepsDrags() && (point - state.pressPoint).Length() > kDragThreshold) {
        if (const Handle<ScrollView> view = ScrollViewAround(widget)) {
            // Releasing with false lets the button go without a click. As widget refers to the
            // shared state, the list then receives the rest of the drag and the release. It is
            // pressed at the original point, and the Drag below follows in the same frame.
            widget->Release(false);
            widget = view.Get();
            widget->Press(state.pressPoint);
        }
    }
    if (widget && widget->IsRunning() && widget->Interactable())
        widget->Drag(point);
    CallPressedCollider(&Component::OnDrag);
}

void Release(Vec2 point)
{
    // Asked before the widget's handlers run, as these may change what lies under the pointer.
    // With no collider at either end the two are equal, which is harmless because
    // CallPressedCollider returns on an empty handle.
    const bool onCollider = BoxCollider::FirstAt(point) == state.pressedCollider;
    // Cleared before the call, so a handler finds no widget still pressed. The widget gets its
    // Release in any case, with true only if it is interactable and still under the pointer.
    if (const Handle<Widget> widget = std::exchange(state.pressedWidget, nullptr))
        widget->Release(widget->Interactable() && Widget::At(point) == widget);
    if (onCollider)
        CallPressedCollider(&Component::OnTap);
    state.pressedCollider = nullptr;
}

} // namespace

bool Held()
{
    return state.held;
}

bool Pressed()
{
    return state.held && !state.wasHeld;
}

bool Released()
{
    return !state.held && state.wasHeld;
}

Vec2 ScreenPosition()
{
    return state.screenPosition;
}

Vec2 WorldPosition()
{
    return state.worldPosition;
}

bool HeldOn(const Object& object)
{
    // Looks at the pointer's present place, so a press that began elsewhere and slid onto the
    // object counts too.
    const Handle<BoxCollider> front = Held() ? BoxCollider::FirstAt(WorldPosition()) : nullptr;
    return front && front->Owner().Get() == &object;
}

bool BackHeld()
{
    return state.backHeld;
}

void Dispatch()
{
    for (InputEvent& event : Host::Current().TakeInput())
        state.waiting.push_back(std::move(event));
    // Must be copied before events are applied, since Pressed and Released compare the two values.
    state.wasHeld = state.held;
    // If down and up arrive together, this frame applies the down and reports Pressed, while the
    // up waits for the next frame and reports Released.
    for (bool buttonChanged = false; !buttonChanged && !state.waiting.empty();) {
        const InputEvent event = std::move(state.waiting.front());
        state.waiting.pop_front();
        buttonChanged = Apply(event);
    }

    // Converted every frame, even with a pointer at rest, because the camera's viewport can
    // change.
    state.worldPosition = ToWorld(state.screenPosition);
    if (Pressed())
        Press(state.worldPosition);
    else if (Held())
        Drag(state.worldPosition);
    else if (Released())
        Release(state.worldPosition);
}

} // namespace input
