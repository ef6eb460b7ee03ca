/*
 * Keeps the scene's roots and the lists of components that are due callbacks, and runs the phases
 * of a frame over them. Enter numbers, indexes and enlists a tree; RunStarts, RunUpdates and
 * RunArranges then call its components. Doom only marks and queues, so that objects and components
 * outlast the callbacks until RunDestruction deletes them. The lists hold handles, which turn
 * empty on deletion and are swept out afterwards.
 */
#include "engine/scene/world.h"

#include "engine/base/debug.h"
#include "engine/resources/template_builder.h"
#include "engine/scene/canvas.h"
#include "engine/scene/collider.h"
#include "engine/ui/widget.h"

#include <utility>

namespace {

// A text's height depends on its width, and a list's on its texts: a few passes settle that.
constexpr int kMostArrangePasses = 5;

int Depth(const Object& object)
{
    return object.Parent() ? Depth(*object.Parent()) + 1 : 0;
}

} // namespace

World& World::Get()
{
    static World world;
    return world;
}

Handle<Object> World::Enter(std::unique_ptr<Object> tree)
{
    Object& top = *roots.emplace_back(std::move(tree));
    EnterTree(top);
    ShapeChanged();
    return &top;
}

void World::EnterTree(Object& object)
{
    // Parents go first: a child's shown state is read from its parent's, and the parent gets the
    // lower serial.
    object.m_serial = ++m_lastSerial;
    object.m_shown = object.m_active && (!object.m_parent || object.m_parent->m_shown);
    Index(object);
    for (const auto& component : object.m_components)
        Enlist(*component);
    for (const auto& child : object.m_children)
        EnterTree(*child);
}

void World::Enlist(Component& component)
{
    const ComponentType& type = component.Type();
    component.m_started = !type.starts;
    if (type.starts)
        m_unstarted.Add(&component);
    if (type.updates)
        m_updaters.Add(&component);
    if (type.arranges)
        m_arrangers.Add(&component);

    if (dynamic_cast<Widget*>(&component))
        widgets.Add(&component);
    else if (dynamic_cast<BoxCollider*>(&component))
        colliders.Add(&component);
    else if (dynamic_cast<Canvas*>(&component))
        canvases.Add(&component);
}

void World::Index(Object& object)
{
    m_names[object.Name()].push_back(&object);
}

// Must run while the object still has the name it was indexed under, since the entry is looked up
// by it.
void World::Unindex(Object& object)
{
    const auto entry = m_names.find(object.Name());
    std::erase(entry->second, &object);
    if (entry->second.empty())
        m_names.erase(entry);
}

const std::vector<Object*>& World::Named(std::string_view name) const
{
    static const std::vector<Object*> none;
    const auto entry = m_names.find(name);
    return entry == m_names.end() ? none : entry->second;
}

void World::Doom(Object& object)
{
    if (object.m_destroyed)
        return;
    object.m_destroyed = true;
    object.RefreshState();
    m_doomedObjects.Add(&object);
    ShapeChanged();
}

void World::Doom(Component& component)
{
    component.m_removed = true;
    m_doomedComponents.Add(&component);
    ShapeChanged();
}

void World::Call(Component& component, void (Component::*callback)())
{
    try {
        (component.*callback)();
    } catch (const std::exception& error) {
        debug::ReportError(component.Type().name + " on " + component.Owner()->Path(), error);
    }
}

void World::RunStarts()
{
    // A start may show what an earlier look passed over.
    for (bool startedAny = true; startedAny;) {
        startedAny = false;
        for (Handle<Component> component : m_unstarted) {
            if (component && !component->m_started && component->IsRunning()) {
                StartWithAncestors(*component->m_owner);
                startedAny = true;
            }
        }
        m_unstarted.RemoveIf([](const Handle<Component>& component) { return !component || component->m_started; });
    }
}

void World::StartWithAncestors(Object& object)
{
    if (object.m_parent)
        StartWithAncestors(*object.m_parent);
    // By index, because a start may add components to this object and move the vector's storage.
    for (std::size_t i = 0; i < object.m_components.size(); ++i) {
        Component& component = *object.m_components[i];
        if (!component.m_started && component.IsRunning()) {
            // Set first, so that a start that throws is not run again.
            component.m_started = true;
            Call(component, &Component::Start);
        }
    }
}

void World::RunUpdates()
{
    // The count is fixed beforehand, so components added during updates wait for the next round.
    for (int i = 0, count = m_updaters.Count(); i < count; ++i) {
        Component& component = *m_updaters[i];
        if (component.m_started && component.IsRunning())
            Call(component, &Component::Update);
    }
}

void World::RunArranges()
{
    for (int pass = 0; pass < kMostArrangePasses && m_arrangedRevision != lookRevision; ++pass) {
        // Noted before the callbacks, so that their own changes call for another pass: if revision
        // 7 is arranged and a callback raises it to 8, the loop goes round again.
        m_arrangedRevision = lookRevision;
        List<std::pair<int, Component*>> due;
        for (const Handle<Component>& component : m_arrangers)
            if (component->IsRunning())
                due.Add({Depth(*component->m_owner), component.Get()});
        // Deepest first, so that a list at depth 2 measures texts at depth 3 that are already
        // arranged.
        due.Sort([](const auto& a, const auto& b) { return a.first > b.first; });
        for (const auto& [depth, component] : due)
            Call(*component, &Component::Arrange);
    }
}

void World::RunDestruction()
{
    if (m_doomedObjects.Empty() && m_doomedComponents.Empty())
        return;
    // Taking the queue out first leaves a fresh one for anything doomed while this runs.
    for (const Handle<Component>& component : std::exchange(m_doomedComponents, {}))
        if (Component* const gone = component.Get())
            std::erase_if(gone->m_owner->m_components, [gone](const auto& owned) { return owned.get() == gone; });
    // Dropping what Detach returns deletes the subtree. An object whose ancestor went first has an
    // empty handle by now.
    for (const Handle<Object>& object : std::exchange(m_doomedObjects, {}))
        if (object)
            object->Detach();
    // RunUpdates and RunArranges use their entries unchecked, so empty handles must go.
    for (auto* list : {&m_updaters, &m_arrangers, &canvases, &colliders, &widgets})
        list->RemoveIf([](const Handle<Component>& component) { return !component; });
    ShapeChanged();
}

bool World::ChangeScene()
{
    if (!m_nextScene)
        return false;
    m_sceneName = *std::exchange(m_nextScene, std::nullopt);
    for (const auto& root : roots)
        if (!root->m_kept)
            Doom(*root);
    RunDestruction();

    const Handle<Object> scene = Enter(TemplateBuilder::Build("Scene/" + m_sceneName));
    // The template's top object is only a wrapper: its children become roots and it is then
    // deleted. The loop needs the copy that Children returns, because SetParent changes the
    // original.
    for (const Handle<Object>& child : scene->Children())
        child->SetParent(nullptr);
    scene->Detach();
    return true;
}

void World::Pause(bool paused)
{
    List<Handle<Object>> objects;
    for (const auto& root : roots)
        objects.Add(root.get());
    // The list doubles as a queue: children join at its end, so parents hear before them.
    for (Handle<Object> object : objects) {
        objects.AddAll(object->Children());
        for (const auto& component : object->m_components)
            if (component->IsRunning())
                debug::Guarded(component->Type().name, [&] { component->OnPause(paused); });
    }
}

void World::Clear()
{
    for (const auto& root : roots)
        Doom(*root);
    RunDestruction();
    m_unstarted.Clear();
    m_nextScene.reset();
    m_sceneName.clear();
}

// Matches from the end: "Panel/Text" on Text leaves "Panel" for its parent. "MyText" leaves "My"
// without a slash, so it does not lead to Text.
const Object* PathStart(const Object& object, std::string_view path)
{
    if (path == object.Name())
        return &object;
    if (!path.ends_with(object.Name()) || !object.Parent())
        return nullptr;
    path.remove_suffix(object.Name().size());
    return path.ends_with('/') ? PathStart(*object.Parent(), path.substr(0, path.size() - 1)) : nullptr;
}
