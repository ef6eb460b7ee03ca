/*
 * Links components to the world, which carries out removal and redraws, and keeps the table that
 * finds a component type by its public name.
 */
#include "engine/scene/component.h"

#include "engine/scene/world.h"

namespace {

// Made on first use, because types are registered by static initialisers in several files, whose
// order is not fixed.
std::map<std::string, const ComponentType*, std::less<>>& PublishedTypes()
{
    static std::map<std::string, const ComponentType*, std::less<>> types;
    return types;
}

} // namespace

Handle<Object> Component::Owner() const
{
    return m_owner;
}

void Component::SetEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    World::Get().ShapeChanged();
}

bool Component::IsRunning() const
{
    // Reads the owner, so the component must already be attached to an object.
    return m_enabled && !m_removed && m_owner->IsShown() && !m_owner->AwaitsDestruction();
}

void Component::Remove()
{
    World::Get().Doom(*this);
}

void Component::LookChanged()
{
    World::Get().LookChanged();
}

const ComponentType* ComponentType::Named(std::string_view name)
{
    const auto found = PublishedTypes().find(name);
    return found == PublishedTypes().end() ? nullptr : found->second;
}

// The table keeps a pointer, so the type must outlive it. A second type under the same name
// replaces the first.
void ComponentType::Publish(std::string_view publicName)
{
    name = publicName;
    PublishedTypes()[name] = this;
}
