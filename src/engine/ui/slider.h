#pragma once

#include "engine/scene/event.h"
#include "engine/ui/widget.h"

// A value in a range, from left to right.
class Slider : public Widget {
public:
    float Value() const { return m_value; }
    void SetValue(float value);
    float Min() const { return m_min; }
    void SetMin(float min);
    float Max() const { return m_max; }
    void SetMax(float max);

    void Arrange() override;
    void Press(Vec2 point) override { Drag(point); }
    void Drag(Vec2 point) override;
    bool KeepsDrags() const override { return true; }

    Handle<Object> fill; // spans its parent from the left up to the value
    Handle<Object> knob; // anchored at the value along its parent
    bool wholeNumbers = false;
    Event changed;

private:
    float m_value = 0;
    float m_min = 0;
    float m_max = 1;
};

// Upright. Its value is 0 at the bottom unless `fromTop` is set.
class Scrollbar : public Widget {
public:
    float Value() const { return m_value; }
    void SetValue(float value);
    // The knob's share of the track.
    float Size() const { return m_size; }
    void SetSize(float size);

    void Arrange() override;
    void Press(Vec2 point) override { Drag(point); }
    void Drag(Vec2 point) override;
    bool KeepsDrags() const override { return true; }

    Handle<Object> knob; // hidden while it fills the track
    bool fromTop = false;
    Event changed;

private:
    float m_value = 0;
    float m_size = 1;
};
