/*
 * Answers which colliders lie under a world point, front to back. Both public queries share one
 * cached, sorted list, which is rebuilt when the point or the world's shape revision differs from
 * the last request. The setters report a changed box to the world for that reason.
 */
#include "engine/scene/collider.h"

#include "engine/scene/canvas.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"

#include <utility>

namespace {

const auto registered = Register<BoxCollider>("BoxCollider")
                            .Field("boxSize", &BoxCollider::SetBoxSize)
                            .Field("boxOffset", &BoxCollider::SetBoxOffset);

// Every entry of a list asks about the same point in every frame, so the last answer is kept.
const List<Handle<BoxCollider>>& Query(Vec2 point)
{
    static List<Handle<BoxCollider>> hits;
    static Vec2 askedPoint;
    static unsigned askedRevision = 0;

    const World& world = World::Get();
    // Whatever moves, shows or reorders a collider has to lead to a new revision, or the old hits
    // are returned again.
    if (point == askedPoint && world.shapeRevision == askedRevision)
        return hits;
    askedPoint = point;
    askedRevision = world.shapeRevision;

    hits.Clear();
    for (const Handle<Component>& component : world.colliders) {
        auto& collider = static_cast<BoxCollider&>(*component);
        // One that awaits destruction still covers what lies beneath it for the rest of its frame.
        if (collider.Enabled() && collider.Owner()->IsShown() && collider.Contains(point))
            hits.Add(&collider);
    }
    hits.Sort([](const auto& a, const auto& b) { return IsInFrontOf(*a->Owner(), *b->Owner()); });
    return hits;
}

} // namespace

void BoxCollider::SetBoxSize(Vec2 size)
{
    // An unset size differs from every Vec2, so the first call counts as a change even for a zero
    // size.
    if (std::exchange(m_size, size) != size)
        World::Get().ShapeChanged();
}

void BoxCollider::SetBoxOffset(Vec2 offset)
{
    if (std::exchange(m_offset, offset) != offset)
        World::Get().ShapeChanged();
}

bool BoxCollider::Contains(Vec2 worldPoint) const
{
    const Object& object = *Owner();
    // Size (40, 20) with offset (10, 0) spans (-10, -10) to (30, 10) around the pivot. The offset
    // has no effect until a size is set.
    const Rect box = m_size ? Rect::Between(m_offset - *m_size * 0.5f, m_offset + *m_size * 0.5f) : object.LocalRect();
    return object.ToWorld()(box).Contains(worldPoint);
}

List<Handle<BoxCollider>> BoxCollider::AllAt(Vec2 worldPoint)
{
    // Returned as a copy, so a caller can go through it while further queries refill the cached
    // list.
    return Query(worldPoint);
}

Handle<BoxCollider> BoxCollider::FirstAt(Vec2 worldPoint)
{
    const List<Handle<BoxCollider>>& hits = Query(worldPoint);
    return hits.Empty() ? nullptr : hits[0];
}
