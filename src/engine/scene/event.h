#pragma once

#include "engine/scene/component_type.h"

#include <functional>
#include <vector>

// The handlers bound to something that happens, such as a button's click.
class Event {
public:
    void Bind(Handle<Component> target, const ComponentType::Handler& handler, int argument);
    // A clone shares the callback as it is, so prefer a binding in the template.
    void Add(std::function<void()> callback);

    // An error that leaves a handler ends that handler only.
    void Invoke() const;
    void Relink(const CloneMap& map);

private:
    struct Binding {
        Handle<Component> target;
        const ComponentType::Handler* handler;
        int argument;
    };

    std::vector<Binding> m_bindings;
    std::vector<std::function<void()>> m_callbacks;
};
