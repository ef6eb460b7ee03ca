/*
 * Gives the game its view of the world: finding shown objects by path, listing the top ones, and
 * asking for a scene change.
 */
#include "engine/scene/scene.h"

#include "engine/scene/world.h"

#include <fmt/core.h>
#include <stdexcept>

namespace scene {

Handle<Object> Find(std::string_view path)
{
    // False sorts before true, so a living object with serial 9 beats a doomed one with serial 3;
    // otherwise the lower, older serial wins.
    const auto rank = [](const Object& object) { return std::pair(object.AwaitsDestruction(), World::Age(object)); };
    const std::string_view name = path.substr(path.rfind('/') + 1);
    Object* best = nullptr;
    for (Object* candidate : World::Get().Named(name))
        if (candidate->IsShown() && (!best || rank(*candidate) < rank(*best)) && PathStart(*candidate, path))
            best = candidate;
    return best;
}

Handle<Object> Require(std::string_view path)
{
    const Handle<Object> object = Find(path);
    if (!object)
        throw std::runtime_error(fmt::format("no object \"{}\" is shown", path));
    return object;
}

List<Handle<Object>> Roots()
{
    List<Handle<Object>> roots;
    for (const auto& root : World::Get().roots)
        roots.Add(root.get());
    return roots;
}

void Load(std::string_view name)
{
    // This only notes the name, so a second request before the change replaces the first.
    World::Get().RequestScene(name);
}

const std::string& Name()
{
    return World::Get().SceneName();
}

void Keep(Handle<Object> object)
{
    World::Get().Keep(*object);
}

} // namespace scene
