#pragma once

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

// Takes the presses that land on its object's rectangle, unless another widget lies in front. One
// that is not interactable still blocks. A plain Widget, "Blocker" in templates, does only that.
class Widget : public Component {
public:
    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool interactable);

    static Handle<Widget> At(Vec2 worldPoint);

    // Points are in the world. A press ends in exactly one Release; `clicked` is false when it
    // ended elsewhere or became a drag of the scroll view around the widget.
    virtual void Press(Vec2 /*point*/) {}
    virtual void Drag(Vec2 /*point*/) {}
    virtual void Release(bool /*clicked*/) {}
    virtual bool KeepsDrags() const { return false; }

protected:
    virtual void InteractableChanged() {}

private:
    bool m_interactable = true;
};
