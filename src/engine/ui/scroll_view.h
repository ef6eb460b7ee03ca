#pragma once

#include "engine/ui/slider.h"

// Moves its content inside the content's parent, by drag, wheel and bar. Content that is smaller
// than the view rests where its pivot says: at the top for a pivot at the top.
class ScrollView : public Widget {
public:
    // 0 shows the bottom, 1 the top.
    float VerticalPosition() const;
    void SetVerticalPosition(float position);
    void Scroll(float notches);

    void Update() override;
    void Arrange() override;
    void Press(Vec2 point) override;
    void Drag(Vec2 point) override;
    void Release(bool clicked) override;
    bool KeepsDrags() const override { return true; }

    Handle<Object> content;
    Handle<Scrollbar> bar;
    bool elastic = true; // else clamped
    bool horizontal = false;
    bool vertical = true;

private:
    // The local positions between which the content may rest.
    Rect Range() const;
    Vec2 InView(Vec2 worldPoint) const;
    void MoveContent(Vec2 position);
    void Coast();
    void FollowBar();

    bool m_dragging = false;
    bool m_coasting = false;
    Vec2 m_grip; // from the pointer to the content
    Vec2 m_velocity;
    float m_barValue = 0;
};
