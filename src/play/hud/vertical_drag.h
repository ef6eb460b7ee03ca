#pragma once

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

class Scrollbar;

// Scrolls a tall list by dragging this object's collider, in step with a scroll bar that counts from
// the top. The list hangs by its top edge inside a view whose pivot is its centre.
class MouseVerticalDrag_EX : public Component {
public:
    void Update() override;
    void OnPress() override;
    void OnDrag() override;
    // For the bar's `changed`.
    void MoveScroll();

    Handle<Object> parentRect; // the view
    Handle<Object> myRect;     // the list
    Handle<Scrollbar> scroll;
    Vec2 offset;              // from the pointer's height to the list, in the world
    bool m_MovePanel = false; // the drag is moving the bar

protected:
    // How far the list is moved up from the top.
    float Travel() const;
    void SetTravel(float travel);
    float MostTravel() const;
};

// The same on the list itself: all of it is touchable, and it goes back to the top when its length changes.
class MouseVerticalDrag : public MouseVerticalDrag_EX {
public:
    void Update() override;

    float m_ScrollSize = 0; // of the bar, as last seen
};
