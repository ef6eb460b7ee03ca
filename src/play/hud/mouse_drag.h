#pragma once

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

// A handle: dragging its collider moves its parent.
class MouseDrag : public Component {
public:
    void OnPress() override;
    void OnDrag() override;

    Vec2 offset; // from the pointer to the dragged object, in the world

private:
    // Empty when nothing may be dragged.
    virtual Handle<Object> Dragged() const;
};

// A handle one level deeper: it moves its grandparent.
class MouseDragButton : public MouseDrag {
    Handle<Object> Dragged() const override;
};

// The pad's own move key, which works while the panels are not locked.
class ControlMoveButton : public MouseDrag {
    Handle<Object> Dragged() const override;
};
