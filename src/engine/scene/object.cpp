/*
 * Keeps the tree of scene objects: each parent owns its children, and the world owns the roots.
 * Moving an object takes it out of one list and puts it into another, after which RefreshState
 * passes the cached shown and doomed flags down the branch. Cloning copies a whole branch outside
 * the scene, redirects its inner handles and only then lets it enter. Destruction is handed to the
 * world, so a doomed object can still be met in the tree and is treated apart by cloning and
 * searching.
 */
#include "engine/scene/object.h"

#include "engine/scene/world.h"

#include <numbers>
#include <stdexcept>

Object::~Object()
{
    if (InScene())
        World::Get().Unindex(*this);
}

Handle<Object> Object::Create(std::string_view name)
{
    return World::Get().Enter(std::unique_ptr<Object>(new Object(name)));
}

Handle<Object> Object::Clone() const
{
    // Two passes are needed: a handle may point to an object that is copied later, so the map must
    // be complete before any relinking.
    CloneMap map;
    std::unique_ptr<Object> copy = CopyTree(map);
    copy->RelinkTree(map);
    copy->m_name += "(Clone)";
    return World::Get().Enter(std::move(copy));
}

std::unique_ptr<Object> Object::CopyTree(CloneMap& map) const
{
    std::unique_ptr<Object> copy(new Object(m_name));
    copy->m_placement = m_placement;
    copy->m_active = m_active;
    map.Add(this, copy.get());
    // Components and children on their way out are not copied. Handles to them are missing from
    // the map and go on pointing to the originals.
    for (const auto& component : m_components)
        if (!component->m_removed)
            map.Add(component.get(), &copy->Attach(component->Type().copy(*component), component->Type()));
    for (const auto& child : m_children)
        if (!child->m_destroyed)
            copy->Adopt(child->CopyTree(map));
    return copy;
}

void Object::RelinkTree(const CloneMap& map)
{
    for (const auto& component : m_components)
        for (const auto& relink : component->Type().relinkers)
            relink(*component, map);
    for (const auto& child : m_children)
        child->RelinkTree(map);
}

void Object::SetName(std::string_view name)
{
    if (name == m_name)
        return;
    // The object leaves the index under its old name and returns under the new one, so the name
    // may change only in between.
    World::Get().Unindex(*this);
    m_name = name;
    World::Get().Index(*this);
}

std::string Object::Path() const
{
    return m_parent ? m_parent->Path() + "/" + m_name : m_name;
}

void Object::SetActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    RefreshState();
    World::Get().ShapeChanged();
}

void Object::RefreshState()
{
    // Relies on the parent's flags being up to date, hence the order from parent to child. An
    // active object under a hidden parent stays hidden.
    const bool shown = m_active && InScene() && (!m_parent || m_parent->m_shown);
    const bool doomed = m_destroyed || (m_parent && m_parent->m_doomed);
    // Children read just these two flags of their parent, so if both are unchanged the branch
    // below needs no visit.
    if (shown == m_shown && doomed == m_doomed)
        return;
    m_shown = shown;
    m_doomed = doomed;
    for (const auto& child : m_children)
        child->RefreshState();
}

std::vector<std::unique_ptr<Object>>& Object::Siblings() const
{
    return m_parent ? m_parent->m_children : World::Get().roots;
}

std::unique_ptr<Object> Object::Detach()
{
    // The place is found while the list still holds the object, and m_parent is cleared last
    // because Siblings depends on it.
    const auto place = Siblings().begin() + SiblingIndex();
    std::unique_ptr<Object> self = std::move(*place);
    Siblings().erase(place);
    m_parent = nullptr;
    return self;
}

// Only links the child in. Flags and the world are left alone, which suits trees still being put
// together.
Object& Object::Adopt(std::unique_ptr<Object> child)
{
    child->m_parent = this;
    return *m_children.emplace_back(std::move(child));
}

void Object::SetParent(Handle<Object> parent)
{
    // Also refuses the object itself as parent. It is checked before anything is detached, so a
    // failure leaves the tree as it was.
    if (parent && parent->IsWithin(*this))
        throw std::logic_error(Path() + " cannot become its own descendant");
    std::unique_ptr<Object> self = Detach();
    // Has to be set before Siblings is called, which then gives the new list. The object becomes
    // its last entry, in front of its siblings; an empty parent makes it a root.
    m_parent = parent.Get();
    Siblings().push_back(std::move(self));
    RefreshState();
    World::Get().ShapeChanged();
}

void Object::SetParentKeepingScreenPlace(Handle<Object> parent)
{
    const Affine before = ToWorld();
    const Vec2 size = Size();
    SetParent(parent);
    // The old world transform seen from the new parent. For a parent at x 30 with scale 2, an
    // object at world x 100 with scale 1 gets local x 35 and scale 0.5.
    const Affine local = (parent ? parent->ToWorld().Inverse() : Affine{}) * before;
    SetSize(size);
    SetScale({local.xAxis.Length(), local.yAxis.Length()});
    SetRotation(std::atan2(local.xAxis.y, local.xAxis.x) * 180 / std::numbers::pi_v<float>);
    SetLocalPosition(local.origin);
}

bool Object::IsWithin(const Object& ancestor) const
{
    return this == &ancestor || (m_parent && m_parent->IsWithin(ancestor));
}

Handle<Object> Object::Child(int index) const
{
    if (index < 0 || index >= ChildCount())
        ThrowOutOfRange(index, ChildCount());
    return m_children[index].get();
}

List<Handle<Object>> Object::Children() const
{
    // A list of its own, so callers may destroy or move children while going through it.
    List<Handle<Object>> children;
    for (const auto& child : m_children)
        children.Add(child.get());
    return children;
}

int Object::SiblingIndex() const
{
    // From the back: it is mostly the newest that is asked for.
    const auto& siblings = Siblings();
    int index = static_cast<int>(siblings.size()) - 1;
    // There is no stop at the front: the object must be in the list, which for one without a
    // parent is the world's roots.
    while (siblings[index].get() != this)
        --index;
    return index;
}

void Object::SetSiblingIndex(int index)
{
    auto& siblings = Siblings();
    const auto from = siblings.begin() + SiblingIndex();
    // An index beyond the end means the last place, and a negative one the first.
    const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from == to)
        return;
    // Rotating moves one entry and keeps the order of the rest. In A B C D, moving A to 2 gives B
    // C A D, and moving D to 1 gives A D B C.
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
    World::Get().ShapeChanged();
}

Handle<Object> Object::Find(std::string_view path) const
{
    Object* doomedMatch = nullptr;
    // The queue makes the search go level by level, so the match closest to this object wins.
    std::vector<const Object*> queue{this};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        for (const auto& child : queue[next]->m_children) {
            const Object* const start = PathStart(*child, path);
            // The whole path has to lie below this object; one that begins at it or above does not
            // count.
            if (start && start != this && start->IsWithin(*this)) {
                if (!child->m_doomed)
                    return child.get();
                // The first doomed match is returned only if no living one turns up.
                doomedMatch = doomedMatch ? doomedMatch : child.get();
            }
            if (!child->m_children.empty())
                queue.push_back(child.get());
        }
    }
    return doomedMatch;
}

Component& Object::Add(const ComponentType& type)
{
    Component& component = Attach(type.make(), type);
    // Outside the scene the component is attached but not yet known to the world.
    if (InScene()) {
        World::Get().Enlist(component);
        World::Get().ShapeChanged();
    }
    return component;
}

Component& Object::Attach(std::unique_ptr<Component> component, const ComponentType& type)
{
    // Set here for copies too, as Component's copy constructor takes over only the enabled flag.
    component->m_owner = this;
    component->m_type = &type;
    return *m_components.emplace_back(std::move(component));
}

void Destroy(Handle<Object> object)
{
    // An empty handle is ignored, so destroying something already gone is allowed.
    if (object)
        World::Get().Doom(*object);
}

void DestroyChildren(Handle<Object> parent)
{
    for (const Handle<Object>& child : parent->Children())
        Destroy(child);
}
