/*
 * Decides which of two objects is in front and whether clips let a point through, both by walking
 * up the parents to the nearest canvas.
 */
#include "engine/scene/canvas.h"

#include "engine/scene/registry.h"
#include "engine/scene/world.h"

namespace {

const auto registeredCanvas = Register<Canvas>("Canvas").Field("order", &Canvas::SetSortingOrder);
const auto registeredClip = Register<Clip>("Clip");

// Compares as objects are drawn: the canvas's order and age, then the sibling indices down from it.
std::vector<std::int64_t> DrawRank(const Object& object)
{
    // A canvas starts a new rank, so a nested one is not tied to the place of its parent. With
    // order 2 and age 7, its child 0 has {2, 7, 0} and that child's child 3 has {2, 7, 0, 3},
    // which compares greater and so lies in front.
    if (const Handle<Canvas> canvas = object.Get<Canvas>())
        return {canvas->SortingOrder(), static_cast<std::int64_t>(World::Age(object))};
    // Without a canvas the rank starts with the lowest number, behind everything on a canvas.
    std::vector<std::int64_t> rank = object.Parent() ? DrawRank(*object.Parent()) : std::vector{INT64_MIN};
    rank.push_back(object.SiblingIndex());
    return rank;
}

} // namespace

void Canvas::SetSortingOrder(int order)
{
    m_sortingOrder = order;
    World::Get().ShapeChanged();
}

bool Clip::Admits(const Object& object, Vec2 point)
{
    const Handle<Object> parent = object.Parent();
    // The walk ends at a canvas, so clips above a nested canvas do not cut its content.
    if (!parent || object.Get<Canvas>())
        return true;
    const Handle<Clip> clip = parent->Get<Clip>();
    return (!clip || !clip->Enabled() || parent->WorldRect().Contains(point)) && Admits(*parent, point);
}

bool IsInFrontOf(const Object& a, const Object& b)
{
    return DrawRank(a) > DrawRank(b);
}
