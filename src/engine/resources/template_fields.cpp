/*
 * Turns text written in a template into the value of a component's field, with the overload chosen
 * by the field's type. Text that does not fit ends in an exception that quotes it. Plain values
 * ignore the object they are given. Object references and event bindings search outward from it,
 * so they can be read only once the whole tree stands. An event's text is cut into bindings, and
 * each goes through Bind, which uses the object search for its path and then looks for the
 * component that has the handler.
 */
#include "engine/base/numbers.h"
#include "engine/base/strings.h"
#include "engine/resources/markup.h"
#include "engine/scene/registry.h"

#include <fmt/core.h>

namespace field {
namespace {

[[noreturn]] void Reject(std::string_view text, std::string_view wanted)
{
    throw std::runtime_error(fmt::format("\"{}\" is not {}", text, wanted));
}

// Types are compared by address, as each class has a single ComponentType. A class derived from
// the wanted one therefore does not match.
Component* ComponentOn(const Object& object, const ComponentType& type)
{
    for (const auto& component : object.Components())
        if (&component->Type() == &type)
            return component.get();
    return nullptr;
}

// Depth first with the object itself ahead of its children, so an earlier child's whole branch is
// searched before the next child.
Component* ComponentBelow(const Object& object, const ComponentType& type)
{
    Component* found = ComponentOn(object, type);
    for (int i = 0; !found && i < object.ChildCount(); ++i)
        found = ComponentBelow(*object.Child(i), type);
    return found;
}

// On the object or an ancestor, else anywhere in the template.
Component* NearestComponent(const Object& object, const ComponentType& type)
{
    if (Component* const own = ComponentOn(object, type))
        return own;
    // The climb ends at the root, and only there does the search turn downwards, through the whole
    // tree. A component on an ancestor thus wins over one on a child or sibling.
    return object.Parent() ? NearestComponent(*object.Parent(), type) : ComponentBelow(object, type);
}

// "Path:Component.Handler(argument)", where the path and the argument are optional.
void Bind(std::string_view text, Object& owner, Event& event)
{
    Handle<Object> start = &owner;
    // "Menu:Panel.Open(2)" makes the object Menu the start and leaves "Panel.Open(2)". Without a
    // colon the search starts at the owner.
    if (const std::size_t colon = text.find(':'); colon != text.npos) {
        Parse(text.substr(0, colon), owner, start);
        text.remove_prefix(colon + 1);
    }
    int argument = 0;
    if (const std::size_t open = text.find('('); open != text.npos && text.ends_with(')')) {
        // The 2 taken off stands for both brackets: "Panel.Open(2)" has 13 characters and its
        // bracket at 10, which leaves a length of 1, the "2". Handlers take an int, so true and
        // false become 1 and 0, and a missing argument is 0.
        const std::string_view written = text.substr(open + 1, text.size() - open - 2);
        argument = written == "true" ? 1 : written == "false" ? 0 : ParseInt(written);
        text = text.substr(0, open);
    }

    const List<std::string> names = Split(text, '.');
    const ComponentType* const type = ComponentType::Named(names[0]);
    if (!type || !type->handlers.contains(names.Last()))
        Reject(text, "a known handler");
    Component* const target = NearestComponent(*start, *type);
    if (!target)
        Reject(names[0], "in this template");
    // The event keeps the handler's address, so it must be given the type's own map entry and not
    // a local copy.
    event.Bind(target, type->handlers.at(names.Last()), argument);
}

} // namespace

void Parse(std::string_view text, Object&, bool& value)
{
    if (text != "true" && text != "false")
        Reject(text, "true or false");
    value = text == "true";
}

void Parse(std::string_view text, Object&, int& value)
{
    value = ParseInt(text);
}

void Parse(std::string_view text, Object&, std::int64_t& value)
{
    value = ParseLong(text);
}

void Parse(std::string_view text, Object&, float& value)
{
    value = ParseFloat(text);
}

void Parse(std::string_view text, Object&, std::string& value)
{
    // A line break is written as a backslash followed by the letter n, and the two characters
    // become one newline.
    value = ReplaceAll(text, "\\n", "\n");
}

void Parse(std::string_view text, Object&, Vec2& value)
{
    static const std::map<std::string_view, Vec2> kPlaces = {
        {"top-left", {0, 1}},    {"top", {0.5f, 1}},       {"top-right", {1, 1}},
        {"left", {0, 0.5f}},     {"centre", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
        {"bottom-left", {0, 0}}, {"bottom", {0.5f, 0}},    {"bottom-right", {1, 0}},
    };
    // A place name must match the whole text. Otherwise one number serves both axes, so "3" gives
    // (3, 3) and "3 4" gives (3, 4).
    const List<std::string> words = Words(text);
    if (kPlaces.contains(text))
        value = kPlaces.at(text);
    else if (words.Count() == 1 || words.Count() == 2)
        value = {ParseFloat(words[0]), ParseFloat(words.Last())};
    else
        Reject(text, "a pair of numbers");
}

void Parse(std::string_view text, Object&, Color& value)
{
    const List<std::string> words = Words(text);
    // The first word is tried as a theme colour and then taken as a colour code itself. An
    // optional second word replaces the alpha.
    const auto color = words.Empty() ? std::nullopt : Color::FromCode(markup::ThemeColor(words[0]).value_or(words[0]));
    if (!color || words.Count() > 2)
        Reject(text, "a colour");
    value = words.Count() == 2 ? color->WithAlpha(ParseFloat(words[1])) : *color;
}

void Parse(std::string_view text, Object&, Sprite& value)
{
    // "icons#3" means entry 3 of the sheet "icons", and text without a # is a single sprite. Empty
    // text is valid and clears the field.
    const List<std::string> parts = Split(text, '#');
    if (text.empty())
        value = nullptr;
    else
        value = parts.Count() == 1 ? Sprite::Load(text) : Sprite::LoadSheet(parts[0])[ParseInt(parts[1])];
    if (value && !value.Exists())
        Reject(text, "drawn");
}

void Parse(std::string_view text, Object&, Template& value)
{
    // Checked here so that a wrong path fails while this template is built, not later when the
    // field is used.
    if (!Template::Exists(text))
        Reject(text, "a template");
    value.path = text;
}

void Parse(std::string_view text, Object& owner, Event& value)
{
    // Bindings add up in the order written. Blank pieces are skipped, so a trailing semicolon does
    // no harm.
    for (const std::string& binding : Split(text, ';'))
        if (!Trim(binding).empty())
            Bind(Trim(binding), owner, value);
}

void Parse(std::string_view text, Object& owner, Handle<Object>& value)
{
    // Each scope is searched below itself first and then compared by its own name, because Find
    // does not return the object it starts from. Moving up one parent at a time makes the closest
    // enclosing match win.
    value = text == "." ? &owner : nullptr;
    for (Handle<Object> scope = &owner; scope && !value; scope = scope->Parent()) {
        value = scope->Find(text);
        if (!value && scope->Name() == text)
            value = scope;
    }
    if (!value)
        Reject(text, "an object of this template");
}

} // namespace field
