/*
 * Keeps an event's handlers and calls them, the bindings before the plain callbacks, each group in
 * the order added.
 */
#include "engine/scene/event.h"

#include "engine/base/debug.h"
#include "engine/scene/object.h"

void Event::Bind(Handle<Component> target, const ComponentType::Handler& handler, int argument)
{
    // Only the handler's address is kept, so it must outlive the event.
    m_bindings.push_back({target, &handler, argument});
}

void Event::Add(std::function<void()> callback)
{
    m_callbacks.push_back(std::move(callback));
}

void Event::Invoke() const
{
    // Targets that are gone or outside the scene are passed over.
    for (const Binding& binding : m_bindings)
        if (binding.target && binding.target->Owner()->InScene())
            debug::Guarded("a handler of " + binding.target->Type().name,
                           [&] { (*binding.handler)(*binding.target, binding.argument); });
    for (const auto& callback : m_callbacks)
        debug::Guarded("a handler", callback);
}

void Event::Relink(const CloneMap& map)
{
    // A target outside the cloned tree maps to itself and stays bound.
    for (Binding& binding : m_bindings)
        binding.target = map(binding.target);
}
