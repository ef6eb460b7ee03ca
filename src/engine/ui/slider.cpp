/*
 * Turns pointer positions into values and values into anchors, for a horizontal slider and a
 * vertical scrollbar. Drag computes a value and passes it to SetValue, which limits it and raises
 * the event only on a change. Arrange then places the knob, and the slider's fill, by anchors, as
 * shares of their parent's size.
 */
#include "engine/ui/slider.h"

#include "engine/scene/registry.h"

namespace {

const auto registeredSlider = Register<Slider>("Slider")
                                  .Field("min", &Slider::SetMin)
                                  .Field("max", &Slider::SetMax)
                                  .Field("value", &Slider::SetValue)
                                  .Field("wholeNumbers", &Slider::wholeNumbers)
                                  .Field("fillBar", &Slider::fill)
                                  .Field("knob", &Slider::knob)
                                  .Field("changed", &Slider::changed)
                                  .Field("interactable", &Slider::SetInteractable);
const auto registeredScrollbar = Register<Scrollbar>("Scrollbar")
                                     .Field("knob", &Scrollbar::knob)
                                     .Field("fromTop", &Scrollbar::fromTop)
                                     .Field("changed", &Scrollbar::changed);

constexpr float kSmallestKnob = 0.08f;

void Anchor(Object& object, float Vec2::*axis, float from, float to)
{
    Placement placement = object.GetPlacement();
    placement.anchorMin.*axis = from;
    placement.anchorMax.*axis = to;
    object.SetPlacement(placement);
}

} // namespace

void Slider::SetValue(float value)
{
    // Unlike clamp, this order accepts a minimum above the maximum, as may happen while the two
    // are set in turn; the minimum then wins. Limits apply after rounding, so 2.7 with a maximum
    // of 2.5 gives 2.5 even for whole numbers.
    value = std::max(m_min, std::min(wholeNumbers ? std::round(value) : value, m_max));
    if (value == m_value)
        return;
    SetLook(m_value, value);
    changed.Invoke();
}

void Slider::SetMin(float min)
{
    SetLook(m_min, min);
    // Fits the value to the new limit, raising the event if it moves. A value once cut down does
    // not come back when the limits widen.
    SetValue(m_value);
}

void Slider::SetMax(float max)
{
    SetLook(m_max, max);
    SetValue(m_value);
}

void Slider::Arrange()
{
    // Equal limits would divide by zero, so the knob then rests at the start.
    const float share = m_max > m_min ? (m_value - m_min) / (m_max - m_min) : 0;
    if (fill)
        Anchor(*fill, &Vec2::x, 0, share);
    if (knob)
        Anchor(*knob, &Vec2::x, share, share);
}

void Slider::Drag(Vec2 point)
{
    // The knob is anchored within its parent, so the pointer is measured against the same
    // rectangle. On a track from 100 to 300 with limits 0 and 10, a pointer at 150 gives 2.5.
    const Rect track = (knob ? knob->Parent() : Owner())->WorldRect();
    if (track.width > 0)
        SetValue(m_min + (m_max - m_min) * (point.x - track.x) / track.width);
}

void Scrollbar::SetValue(float value)
{
    value = std::clamp(value, 0.f, 1.f);
    if (value == m_value)
        return;
    SetLook(m_value, value);
    changed.Invoke();
}

void Scrollbar::SetSize(float size)
{
    SetLook(m_size, std::clamp(size, 0.f, 1.f));
}

void Scrollbar::Arrange()
{
    if (!knob)
        return;
    const float size = std::max(m_size, kSmallestKnob);
    // Only the part of the track that the knob leaves free is shared out, so it stays inside: a
    // size of 0.2 at value 1 spans 0.8 to 1.
    const float bottom = (fromTop ? 1 - m_value : m_value) * (1 - size);
    Anchor(*knob, &Vec2::y, bottom, bottom + size);
    knob->SetActive(m_size < 1);
}

void Scrollbar::Drag(Vec2 point)
{
    const Rect track = Owner()->WorldRect();
    const float travel = track.height * (1 - m_size);
    if (travel <= 0)
        return;
    // Centres the knob on the pointer. On a track 100 high with size 0.2 the travel is 80, so a
    // pointer 50 up gives (50 - 10) / 80 = 0.5.
    const float share = (point.y - track.y - track.height * m_size / 2) / travel;
    SetValue(fromTop ? 1 - share : share);
}
