#pragma once

#include "engine/scene/component.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Maps each object and component of a cloned tree to its copy; anything else to itself.
class CloneMap {
public:
    void Add(const Tracked* original, Tracked* copy) { m_copies[original] = copy; }

    template <class T> Handle<T> operator()(const Handle<T>& original) const
    {
        const auto found = m_copies.find(original.Get());
        return found == m_copies.end() ? original : Handle<T>(static_cast<T*>(found->second));
    }

private:
    std::map<const Tracked*, Tracked*> m_copies;
};

// What the engine knows of a component class. See registry.h for how a class fills it in.
struct ComponentType {
    using Setter = std::function<void(Component&, std::string_view text)>;
    using Handler = std::function<void(Component&, int argument)>;
    using Relinker = std::function<void(Component&, const CloneMap&)>;

    std::string name;
    std::unique_ptr<Component> (*make)() = nullptr;
    std::unique_ptr<Component> (*copy)(const Component&) = nullptr;
    bool starts = false;
    bool updates = false;
    bool arranges = false;

    std::map<std::string, Setter, std::less<>> fields = {};
    std::map<std::string, Handler, std::less<>> handlers = {};
    std::vector<Relinker> relinkers = {};

    template <class T> static ComponentType& Of();
    // Null for a name that nothing registered.
    static const ComponentType* Named(std::string_view name);
    void Publish(std::string_view publicName);
};

template <class T> ComponentType& ComponentType::Of()
{
    using Inherited = void (Component::*)();
    static ComponentType type{
        .name = typeid(T).name(),
        .make = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
        .copy = [](const Component& original) -> std::unique_ptr<Component> {
            return std::make_unique<T>(static_cast<const T&>(original));
        },
        .starts = !std::is_same_v<decltype(&T::Start), Inherited>,
        .updates = !std::is_same_v<decltype(&T::Update), Inherited>,
        .arranges = !std::is_same_v<decltype(&T::Arrange), Inherited>,
    };
    return type;
}
