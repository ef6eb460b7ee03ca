/*
 * Turns an object's stored placement into sizes, positions and transforms, and turns requested
 * ones back into stored values. Nothing derived is cached: a query climbs through the parents as
 * far as it needs, so moving or resizing a parent takes effect below at once. The setters end in
 * SetPlacement, which raises the world's revisions on a real change.
 */
#include "engine/scene/object.h"
#include "engine/scene/world.h"

#include <numbers>

namespace {

template <class Value> void Change(Object& object, Value Placement::*member, Value value)
{
    Placement placement = object.GetPlacement();
    placement.*member = value;
    object.SetPlacement(placement);
}

} // namespace

void Object::SetPlacement(const Placement& placement)
{
    // Setting the same values again raises no revision, so a layout that has settled causes no
    // further arrange passes.
    if (placement == m_placement)
        return;
    m_placement = placement;
    World::Get().ShapeChanged();
}

// The point of the parent from which the offset is measured.
Vec2 Object::AnchorPoint() const
{
    const Placement& p = m_placement;
    return m_parent ? m_parent->LocalRect().At(p.anchorMin + (p.anchorMax - p.anchorMin) * p.pivot) : Vec2{};
}

Vec2 Object::AnchorSpan() const
{
    const Vec2 share = m_placement.anchorMax - m_placement.anchorMin;
    return m_parent && share != Vec2{} ? m_parent->Size() * share : Vec2{};
}

Vec2 Object::LocalPosition() const
{
    return AnchorPoint() + m_placement.offset;
}

void Object::SetLocalPosition(Vec2 position)
{
    Change(*this, &Placement::offset, position - AnchorPoint());
}

void Object::MoveBy(Vec2 distance)
{
    Change(*this, &Placement::offset, m_placement.offset + distance);
}

void Object::SetWorldPosition(Vec2 position)
{
    SetLocalPosition(m_parent ? m_parent->ToWorld().Inverse()(position) : position);
}

Vec2 Object::Size() const
{
    return AnchorSpan() + m_placement.extraSize;
}

// The inverse of Size: in a parent 200 wide with anchors 0 and 1, a width of 150 is stored as -50
// and still follows the parent.
void Object::SetSize(Vec2 size)
{
    Change(*this, &Placement::extraSize, size - AnchorSpan());
}

void Object::SetScale(Vec2 scale)
{
    Change(*this, &Placement::scale, scale);
}

void Object::SetRotation(float degrees)
{
    Change(*this, &Placement::rotation, degrees);
}

Rect Object::LocalRect() const
{
    const Vec2 size = Size();
    return {-size.x * m_placement.pivot.x, -size.y * m_placement.pivot.y, size.x, size.y};
}

Affine Object::ToParent() const
{
    const Vec2 scale = m_placement.scale;
    if (m_placement.rotation == 0)
        return {{scale.x, 0}, {0, scale.y}, LocalPosition()};
    const float angle = m_placement.rotation * std::numbers::pi_v<float> / 180;
    const float cos = std::cos(angle), sin = std::sin(angle);
    // Scale comes before rotation: at 90 degrees, scale (2, 1) turns the x axis into (0, 2).
    return {Vec2{cos, sin} * scale.x, Vec2{-sin, cos} * scale.y, LocalPosition()};
}

Affine Object::ToWorld() const
{
    return m_parent ? m_parent->ToWorld() * ToParent() : ToParent();
}
