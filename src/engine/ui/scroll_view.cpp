/*
 * Moves the content within the limits that Range gives, in the coordinates of the content's
 * parent. Press stores the grip, Drag moves the content and measures its speed, and Release hands
 * over to Coast, which Update runs until the content is at rest. Arrange then keeps it in range
 * and brings bar and content into agreement. Movement goes through MoveContent, which leaves a
 * switched-off axis alone.
 */
#include "engine/ui/scroll_view.h"

#include "engine/scene/registry.h"

namespace {

const auto registered = Register<ScrollView>("ScrollView")
                            .Field("content", &ScrollView::content)
                            .Field("bar", &ScrollView::bar)
                            .Field("elastic", &ScrollView::elastic)
                            .Field("horizontal", &ScrollView::horizontal)
                            .Field("vertical", &ScrollView::vertical);

constexpr float kUnitsPerNotch = 48;
constexpr float kStretch = 0.3f;  // of a drag past the end
constexpr float kSpring = 0.35f;  // of the way back, each frame
constexpr float kFriction = 0.9f; // of the speed kept, each frame
constexpr float kAtRest = 0.4f;

Vec2 Clamp(Vec2 point, const Rect& range)
{
    return {std::clamp(point.x, range.x, range.Max().x), std::clamp(point.y, range.y, range.Max().y)};
}

} // namespace

Rect ScrollView::Range() const
{
    const Rect view = content->Parent()->LocalRect();
    const Vec2 size = content->Size() * content->Scale(), pivot = content->GetPlacement().pivot;
    // Content smaller than the view counts as large as the view, which shrinks the range to one
    // point. In a view from 0 to 100 with the pivot at the top, content 300 high ranges from 100
    // (top shown) to 300 (bottom shown); content 40 high stays at 100.
    const Vec2 covered{std::max(size.x, view.width), std::max(size.y, view.height)};
    const Vec2 highest = view.Min() + covered * pivot;
    return Rect::Between(highest - (covered - view.Size()), highest);
}

Vec2 ScrollView::InView(Vec2 worldPoint) const
{
    return content->Parent()->ToWorld().Inverse()(worldPoint);
}

void ScrollView::MoveContent(Vec2 position)
{
    const Vec2 now = content->LocalPosition();
    const Vec2 step{horizontal ? position.x - now.x : 0, vertical ? position.y - now.y : 0};
    // Rounding errors must not keep a list redrawing.
    if (step.Length() > 0.01f)
        content->MoveBy(step);
}

float ScrollView::VerticalPosition() const
{
    const Rect range = Range();
    // Low positions show the top, so the share is measured down from the maximum. Without room to
    // scroll it is 0, which avoids a division by zero.
    return range.height > 0 ? std::clamp((range.Max().y - content->LocalPosition().y) / range.height, 0.f, 1.f) : 0;
}

void ScrollView::SetVerticalPosition(float position)
{
    m_coasting = false;
    MoveContent({content->LocalPosition().x, Range().At({0, 1 - position}).y});
}

void ScrollView::Scroll(float notches)
{
    if (!content)
        return;
    m_coasting = false;
    const float distance = notches * kUnitsPerNotch;
    // The wheel moves one axis, the vertical one if enabled, and stops at the ends even when
    // elastic.
    MoveContent(Clamp(content->LocalPosition() + (vertical ? Vec2{0, -distance} : Vec2{distance, 0}), Range()));
}

void ScrollView::Press(Vec2 point)
{
    m_dragging = static_cast<bool>(content);
    m_velocity = {};
    // Keeping this distance stops the content from jumping to the finger on the first drag.
    if (content)
        m_grip = content->LocalPosition() - InView(point);
}

void ScrollView::Drag(Vec2 point)
{
    if (!content)
        return;
    const Vec2 before = content->LocalPosition();
    const Vec2 wanted = InView(point) + m_grip, allowed = Clamp(wanted, Range());
    // When elastic, a drag 100 past the end shows as 30.
    MoveContent(allowed + (wanted - allowed) * (elastic ? kStretch : 0));
    // Blends the latest step with earlier ones, so a single uneven step does not decide the speed
    // after release.
    m_velocity = m_velocity * 0.3f + (content->LocalPosition() - before) * 0.7f;
}

void ScrollView::Release(bool)
{
    m_dragging = false;
    // Set even without speed, since content let go past its end must still spring back.
    m_coasting = true;
}

void ScrollView::Update()
{
    if (content && m_coasting && !m_dragging)
        Coast();
}

void ScrollView::Coast()
{
    const Vec2 before = content->LocalPosition();
    const Vec2 wanted = before + m_velocity, allowed = Clamp(wanted, Range());
    m_velocity = m_velocity * (wanted == allowed ? kFriction : kSpring);
    // Each frame takes back 35% of the overshoot: 100 past the end becomes 65.
    MoveContent(elastic ? wanted + (allowed - wanted) * kSpring : allowed);
    m_coasting = (content->LocalPosition() - before).Length() > kAtRest;
    // Steps shrink without reaching zero, so the last small one ends the motion exactly on an
    // allowed position.
    if (!m_coasting)
        MoveContent(allowed);
}

void ScrollView::Arrange()
{
    if (!content)
        return;
    // Catches changes in the size of content or view. During a drag or coast this would cancel the
    // elastic overshoot.
    if (!m_dragging && !m_coasting)
        MoveContent(Clamp(content->LocalPosition(), Range()));
    if (bar)
        FollowBar();
}

// Whichever of the bar and the content moved, the other follows.
void ScrollView::FollowBar()
{
    // A value other than the one stored last time means that the bar was moved, so it goes first;
    // otherwise the content would overwrite it.
    if (bar->Value() != m_barValue)
        SetVerticalPosition(bar->Value());
    const float viewHeight = content->Parent()->Size().y;
    // The visible share of the whole: a view of 100 with a range of 200 gives a third.
    bar->SetSize(Range().height > 0.5f ? viewHeight / (viewHeight + Range().height) : 1);
    bar->SetValue(VerticalPosition());
    // Read back from the bar, so that this update is not taken for a move of the bar next time.
    m_barValue = bar->Value();
}
