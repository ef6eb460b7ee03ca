/*
 * Builds trees of objects from resolved markup and hands out clones of them. MakeTree takes the
 * name, the active flag, the placement and the component names out of each element, so that the
 * attributes left over are fields of components. Build sets those fields in a second pass, when
 * the whole tree stands. Instantiate clones a prototype, which is built on the first request for
 * its path and then kept.
 */
#include "engine/resources/template.h"

#include "engine/base/numbers.h"
#include "engine/base/strings.h"
#include "engine/resources/resources.h"
#include "engine/resources/template_builder.h"
#include "engine/scene/camera.h"
#include "engine/scene/registry.h"

#include <fmt/core.h>

namespace {

// Adds the element's file and line to whatever goes wrong in it.
template <class Work> void Within(const markup::Element& element, Work work)
{
    try {
        work();
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", element.where, error.what()));
    }
}

// Taking the attribute keeps it from reaching SetField later as an unknown field. Without one, the
// value keeps its default.
template <class Value> void TakeInto(markup::Element& element, std::string_view name, Object& object, Value& value)
{
    if (const auto text = element.Take(name))
        field::Parse(*text, object, value);
}

// `count` margins, of which one may stand for all.
List<float> Margins(std::string_view text, int count)
{
    const List<std::string> words = Words(text);
    if (words.Count() != 1 && words.Count() != count)
        throw std::runtime_error(fmt::format("\"{}\" is not {} margins", text, count));
    List<float> margins;
    // With a single word the remainder is 0 each time, so that word serves for all margins.
    for (int i = 0; i < count; ++i)
        margins.Add(ParseFloat(words[i % words.Count()]));
    return margins;
}

void Stretch(Placement& placement, float Vec2::*axis, float lowMargin, float highMargin)
{
    placement.anchorMin.*axis = 0;
    placement.anchorMax.*axis = 1;
    placement.extraSize.*axis = -(lowMargin + highMargin);
    placement.offset.*axis = lowMargin - (lowMargin + highMargin) * placement.pivot.*axis;
}

Placement TakePlacement(markup::Element& element, Object& object)
{
    Placement placement;
    if (element.tag == "Canvas")
        placement.extraSize = kCanvasSize;
    // `at` sets the pivot and both anchors together. `anchor` and `pivot` come after it so that
    // they can change one of the two alone.
    TakeInto(element, "at", object, placement.pivot);
    placement.anchorMin = placement.pivot;
    TakeInto(element, "anchor", object, placement.anchorMin);
    placement.anchorMax = placement.anchorMin;
    TakeInto(element, "pivot", object, placement.pivot);
    TakeInto(element, "pos", object, placement.offset);
    TakeInto(element, "size", object, placement.extraSize);
    TakeInto(element, "scale", object, placement.scale);
    TakeInto(element, "rotation", object, placement.rotation);

    // The fills come last, as they use the pivot and overwrite offset and size along their axis. A
    // `size` next to `fill-x` therefore still counts for the height.
    if (const auto text = element.Take("fill")) {
        const List<float> margins = Margins(*text, 4);
        Stretch(placement, &Vec2::x, margins[0], margins[2]);
        // Vertical margins are written high side first, so the low one is the last word here and
        // the second word in `fill-y`.
        Stretch(placement, &Vec2::y, margins[3], margins[1]);
    }
    if (const auto text = element.Take("fill-x"))
        Stretch(placement, &Vec2::x, Margins(*text, 2)[0], Margins(*text, 2)[1]);
    if (const auto text = element.Take("fill-y"))
        Stretch(placement, &Vec2::y, Margins(*text, 2)[1], Margins(*text, 2)[0]);
    return placement;
}

void AddComponents(markup::Element& element, Object& object)
{
    List<std::string> names = Words(element.Take("with").value_or(""));
    // The tag itself names a component, except for these two. It goes in front, so SetField tries
    // it before the ones from `with`.
    if (element.tag != "Object" && element.tag != "Scene")
        names.Insert(0, element.tag);
    for (int i = 0; i < names.Count(); ++i) {
        const ComponentType* const type = ComponentType::Named(names[i]);
        if (!type)
            throw std::runtime_error(fmt::format("unknown component or piece \"{}\"", names[i]));
        // `with` adds up over styles and uses and may repeat a name; "A B A" adds A and B once
        // each.
        if (names.IndexOf(names[i]) == i)
            object.Add(*type);
    }
}

// "Type.field" addresses components of that type, while a bare name goes to the first component
// that has such a field.
void SetField(Object& object, const markup::Attribute& attribute)
{
    const List<std::string> parts = Split(attribute.name, '.');
    for (const auto& component : object.Components()) {
        const ComponentType& type = component->Type();
        if (parts.Count() > 1 && parts[0] != type.name)
            continue;
        // Handled ahead of the field table because it belongs to components of any type. A bare
        // "enabled" goes to the first component.
        if (parts.Last() == "enabled") {
            bool enabled = true;
            field::Parse(attribute.value, object, enabled);
            return component->SetEnabled(enabled);
        }
        if (const auto setter = type.fields.find(parts.Last()); setter != type.fields.end())
            return setter->second(*component, attribute.value);
    }
    throw std::runtime_error(fmt::format("unknown field \"{}\"", attribute.name));
}

const Object& Prototype(std::string_view path)
{
    // A build that throws leaves no entry behind, so the next request tries again.
    static std::map<std::string, std::unique_ptr<Object>, std::less<>> prototypes;
    auto found = prototypes.find(path);
    if (found == prototypes.end())
        found = prototypes.emplace(path, TemplateBuilder::Build(path)).first;
    return *found->second;
}

} // namespace

std::unique_ptr<Object> TemplateBuilder::Build(std::string_view path)
{
    markup::Element top = markup::Read(path);
    // "Menu/Shop" is named "Shop". Without a slash, npos + 1 wraps to 0 and the whole path is the
    // name.
    if (!top.Get("name"))
        top.Override({"name", std::string(path.substr(path.rfind('/') + 1))});

    TemplateBuilder builder;
    std::unique_ptr<Object> tree = builder.MakeTree(top);
    // By now all objects and components of the tree exist, so a setter does not depend on their
    // order in the template. `top` must outlive this loop, since m_unfilled points into it.
    for (const auto& unfilled : builder.m_unfilled)
        for (const markup::Attribute& attribute : unfilled.second->attributes)
            Within(*unfilled.second, [&] { SetField(*unfilled.first, attribute); });
    return tree;
}

std::unique_ptr<Object> TemplateBuilder::MakeTree(markup::Element& element)
{
    std::unique_ptr<Object> object(new Object(element.Take("name").value_or(element.tag)));
    Within(element, [&] {
        TakeInto(element, "active", *object, object->m_active);
        object->m_placement = TakePlacement(element, *object);
        AddComponents(element, *object);
    });
    m_unfilled.emplace_back(object.get(), &element);
    // Children are made outside Within, so an error in one carries its own line and not those of
    // its parents as well.
    for (markup::Element& child : element.children)
        object->Adopt(MakeTree(child));
    return object;
}

Handle<Object> Instantiate(std::string_view path)
{
    return Prototype(path).Clone();
}

Handle<Object> Instantiate(std::string_view path, Handle<Object> parent, std::string_view name)
{
    // Checked before cloning, so that a missing parent leaves no stray object behind.
    if (!parent)
        throw std::logic_error(fmt::format("no parent for \"{}\"", path));
    const Handle<Object> object = Instantiate(path);
    // An empty name keeps the one from the template.
    if (!name.empty())
        object->SetName(name);
    object->SetParent(parent);
    return object;
}

bool Template::Exists(std::string_view path)
{
    // Looks only for the file; a template that exists can still fail to build.
    return std::filesystem::exists(resources::File(fmt::format("ui/{}.xml", path)));
}
