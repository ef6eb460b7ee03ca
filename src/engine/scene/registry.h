#pragma once

#include "engine/base/color.h"
#include "engine/resources/sprite.h"
#include "engine/resources/template.h"
#include "engine/scene/event.h"
#include "engine/scene/object.h"

#include <cstdint>
#include <stdexcept>

// How the text of a template's attribute becomes the value of a field of a component on `owner`.
namespace field {

void Parse(std::string_view text, Object& owner, bool& value);
void Parse(std::string_view text, Object& owner, int& value);
void Parse(std::string_view text, Object& owner, std::int64_t& value);
void Parse(std::string_view text, Object& owner, float& value);
void Parse(std::string_view text, Object& owner, std::string& value);
void Parse(std::string_view text, Object& owner, Vec2& value);
void Parse(std::string_view text, Object& owner, Color& value);
void Parse(std::string_view text, Object& owner, Sprite& value);
void Parse(std::string_view text, Object& owner, Template& value);
void Parse(std::string_view text, Object& owner, Event& value);
void Parse(std::string_view text, Object& owner, Handle<Object>& value);

template <class T> void Parse(std::string_view text, Object& owner, Handle<T>& value)
{
    Handle<Object> object;
    Parse(text, owner, object);
    value = object->Get<T>();
    if (!value)
        throw std::runtime_error("\"" + std::string(text) + "\" lacks the component that this field needs");
}

template <class Value> void Relink(Value&, const CloneMap&) {}
template <class T> void Relink(Handle<T>& value, const CloneMap& map)
{
    value = map(value);
}
inline void Relink(Event& value, const CloneMap& map)
{
    value.Relink(map);
}

} // namespace field

// Makes a component known to templates, beside its definition:
//
//     const auto registered = Register<HPBar>("HPBar").Field("sd", &HPBar::sd).Handler("Close", &HPBar::Close);
//
// A class that is defined by topic may register in each of its files.
template <class T> class Register {
public:
    explicit Register(std::string_view name) { Type().Publish(name); }

    // In a clone, registered handles and events that pointed into the original point into the copy.
    template <class Value, class Base>
    requires std::is_object_v<Value> Register Field(const char* name, Value Base::*member)
    const
    {
        Type().fields[name] = [member](Component& component, std::string_view text) {
            using field::Parse;
            Parse(text, *component.Owner(), static_cast<T&>(component).*member);
        };
        Type().relinkers.push_back([member](Component& component, const CloneMap& map) {
            field::Relink(static_cast<T&>(component).*member, map);
        });
        return *this;
    }

    // A plain value that is set through a function.
    template <class Value, class Base> Register Field(const char* name, void (Base::*setter)(Value)) const
    {
        Type().fields[name] = [setter](Component& component, std::string_view text) {
            using field::Parse;
            using Plain = std::remove_cvref_t<Value>;
            std::conditional_t<std::is_same_v<Plain, std::string_view>, std::string, Plain> value{};
            Parse(text, *component.Owner(), value);
            (static_cast<T&>(component).*setter)(value);
        };
        return *this;
    }

    // A member function with no argument, or with one int or bool.
    template <class Method> Register Handler(const char* name, Method method) const
    {
        Type().handlers[name] = [method](Component& component, [[maybe_unused]] int argument) {
            if constexpr (std::is_invocable_v<Method, T&>)
                std::invoke(method, static_cast<T&>(component));
            else
                std::invoke(method, static_cast<T&>(component), argument);
        };
        return *this;
    }

    // Registrations at namespace scope are used for their effect alone.
    ~Register() {}

private:
    static ComponentType& Type() { return ComponentType::Of<T>(); }
};
