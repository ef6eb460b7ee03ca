/*
 * Reads template XML into elements and rewrites them until no Slot, Repeat, Use or piece is left.
 * Read parses the file, Expand fills in parameters and replaces the special tags by their
 * contents, and ApplyStyles then folds the named styles into the finished tree. Colours, styles
 * and pieces come from a theme that is read on first need and then kept. Elements carry the file
 * and line they came from, which Fail puts in front of its message.
 */
#include "engine/resources/markup.h"

#include "engine/base/files.h"
#include "engine/base/numbers.h"
#include "engine/base/strings.h"
#include "engine/resources/resources.h"

#include <fmt/core.h>
#include <map>
#include <pugixml.hpp>
#include <stdexcept>
#include <utility>

namespace markup {
namespace {

using Elements = std::vector<Element>;
template <class Value> using ByName = std::map<std::string, Value, std::less<>>;

constexpr int kDeepestNesting = 64;

[[noreturn]] void Fail(const Element& element, std::string_view problem)
{
    throw std::runtime_error(fmt::format("{}: {}", element.where, problem));
}

// Reading a file as it stands

struct Source {
    std::string name;
    std::string text;

    std::string Where(std::ptrdiff_t offset) const
    {
        return fmt::format("{}:{}", name, 1 + std::count(text.begin(), text.begin() + offset, '\n'));
    }
};

// Lines are joined with nothing between them, so "Hello" above "world" becomes "Helloworld".
std::string Unindent(std::string_view text)
{
    std::string joined;
    for (const std::string& line : Split(text, '\n'))
        joined += Trim(line);
    return joined;
}

Element Convert(const pugi::xml_node& node, const Source& source)
{
    Element element{node.name(), source.Where(node.offset_debug()), {}, {}};
    for (const pugi::xml_attribute& attribute : node.attributes())
        element.attributes.Add({attribute.name(), attribute.value()});
    // Text becomes an ordinary attribute, so parameters, styles and overrides work on it as well.
    // Text of white space alone, such as the indentation between children, is left out.
    if (const std::string text = Unindent(node.child_value()); !text.empty())
        element.attributes.Add({"text", text});
    for (const pugi::xml_node& child : node.children())
        if (child.type() == pugi::node_element)
            element.children.push_back(Convert(child, source));
    return element;
}

Element ReadFile(const std::string& name)
{
    if (!std::filesystem::exists(resources::File(name)))
        throw std::runtime_error(fmt::format("there is no {}", name));
    const Source source{name, files::Read(resources::File(name))};
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_string(source.text.c_str()); !result)
        throw std::runtime_error(fmt::format("{}: {}", source.Where(result.offset), result.description()));
    return Convert(document.document_element(), source);
}

// What all templates share

struct Theme {
    ByName<Element> colors;
    ByName<Element> styles;
    ByName<Element> pieces;
};

// Takes the id out of the definition. Left in, it would be copied onto elements with a style, or
// count as a parameter of a piece.
void Define(ByName<Element>& table, Element definition)
{
    const std::optional<std::string> id = definition.Take("id");
    if (!id || table.contains(*id))
        Fail(definition, "needs an id of its own");
    table[*id] = std::move(definition);
}

Theme ReadTheme()
{
    Theme theme;
    for (const Element& entry : ReadFile("ui/theme.xml").children)
        Define(entry.tag == "Color" ? theme.colors : theme.styles, entry);
    // One file may hold several pieces. Their ids must differ across all the files, so the order
    // in which the folder is listed does not matter.
    for (const auto& file : std::filesystem::directory_iterator(resources::File("ui/pieces")))
        if (file.path().extension() == ".xml")
            for (const Element& piece : ReadFile("ui/pieces/" + file.path().filename().string()).children)
                Define(theme.pieces, piece);
    return theme;
}

const Theme& GetTheme()
{
    static const Theme theme = ReadTheme();
    return theme;
}

// Resolving pieces and repeats

struct Scope {
    ByName<std::string> parameters;
    // Points into the use that ExpandPiece holds, so it is good only during that call.
    Elements* slot = nullptr; // the children of the use, until a <Slot/> takes them
    int depth = 0;
};

Elements ExpandAll(const Elements& elements, const Scope& scope);

// Replaces each {name} by its parameter. The inserted value is not scanned again, so braces inside
// it stay as they are.
std::string Substitute(std::string_view text, const Scope& scope, const Element& element)
{
    std::string result;
    for (std::size_t open; (open = text.find('{')) != text.npos;) {
        const std::size_t close = text.find('}', open);
        const auto parameter = scope.parameters.find(text.substr(open + 1, close - open - 1));
        // The missing brace is tested first, before the lookup result counts; the substr above
        // copes with it by running to the end of the text.
        if (close == text.npos || parameter == scope.parameters.end())
            Fail(element, fmt::format("unknown parameter in \"{}\"", text));
        result.append(text.substr(0, open)).append(parameter->second);
        text.remove_prefix(close + 1);
    }
    return result.append(text);
}

// Expands the body once for each word of `in`, then for `count` numbers: from="3" count="2" gives
// 3 and 4. The scope is a copy, so the variable is gone after the repeat. The slot pointer in it
// is shared, so a Slot in the body is filled on the first pass only.
Elements ExpandRepeat(const Element& repeat, const Elements& body, Scope scope)
{
    List<std::string> values = Words(repeat.Get("in").value_or(""));
    const int from = ParseInt(repeat.Get("from").value_or("0"));
    for (int i = 0; i < ParseInt(repeat.Get("count").value_or("0")); ++i)
        values.Add(std::to_string(from + i));

    Elements all;
    for (const std::string& value : values) {
        scope.parameters[repeat.Get("var").value_or("i")] = value;
        std::ranges::move(ExpandAll(body, scope), std::back_inserter(all));
    }
    return all;
}

// Replaces a use by the contents of its piece. The children of the use arrive already expanded in
// the scope of the caller, and are not expanded again.
Elements ExpandPiece(Element use, const Element& piece, int depth)
{
    // Depth grows by one with each piece or used template entered, which ends a piece that
    // contains itself with an error instead of a stack overflow.
    if (depth > kDeepestNesting)
        Fail(use, "is used inside itself");
    Scope scope{{}, &use.children, depth + 1};
    // The attributes of a piece are its parameters with their defaults. Taking them from the use
    // leaves there only what should be laid over the top objects below.
    for (const Attribute& parameter : piece.attributes)
        scope.parameters[parameter.name] = use.Take(parameter.name).value_or(parameter.value);

    Elements tops = ExpandAll(piece.children, scope);
    for (Element& top : tops) {
        // Later errors should name the place where the piece is used.
        top.where = use.where;
        for (const Attribute& attribute : use.attributes)
            top.Override(attribute);
    }
    // Children that no Slot has taken go into the last top object. After a Slot this list is
    // empty, so nothing is added twice.
    if (!tops.empty())
        std::ranges::move(use.children, std::back_inserter(tops.back().children));
    return tops;
}

Elements Expand(const Element& written, const Scope& scope)
{
    Element element{written.tag, written.where, {}, {}};
    // An attribute that turns empty through its parameters is dropped, as if it had not been
    // written, so that a default or a style can apply. One that was written empty is kept. `if` is
    // tested here and not passed on.
    for (const Attribute& attribute : written.attributes) {
        const std::string value = Substitute(attribute.value, scope, written);
        if (attribute.name == "if" && (value.empty() || value == "false"))
            return {};
        if (attribute.name != "if" && (!value.empty() || attribute.value.empty()))
            element.attributes.Add({attribute.name, value});
    }

    // The exchange leaves the list empty, so a second Slot gets nothing.
    if (element.tag == "Slot")
        return scope.slot ? std::exchange(*scope.slot, {}) : Elements{};
    // The body goes in as written, before its children are expanded, because the variable is not
    // known until ExpandRepeat sets it.
    if (element.tag == "Repeat")
        return ExpandRepeat(element, written.children, scope);
    element.children = ExpandAll(written.children, scope);
    if (element.tag == "Use") {
        // A used template is treated as a piece without parameters, so all attributes but
        // `template` are laid over its top object, and the children can fill a Slot in it.
        const Element used = ReadFile(fmt::format("ui/{}.xml", element.Take("template").value_or("")));
        return ExpandPiece(element, Element{"Piece", used.where, {}, {used}}, scope.depth);
    }
    if (const auto piece = GetTheme().pieces.find(element.tag); piece != GetTheme().pieces.end())
        return ExpandPiece(element, piece->second, scope.depth);
    return {element};
}

Elements ExpandAll(const Elements& elements, const Scope& scope)
{
    Elements all;
    for (const Element& element : elements)
        std::ranges::move(Expand(element, scope), std::back_inserter(all));
    return all;
}

// Later styles win over earlier ones, and the element's own attributes win over them all. `with`
// is gathered instead: "A" from a style and "B" on the element give "A B".
void ApplyStyles(Element& element)
{
    Element styled{element.tag, element.where, {}, {}};
    for (const std::string& name : Words(element.Take("style").value_or(""))) {
        const auto style = GetTheme().styles.find(name);
        if (style == GetTheme().styles.end())
            Fail(element, fmt::format("unknown style \"{}\"", name));
        for (const Attribute& attribute : style->second.attributes)
            styled.Override(attribute);
    }
    for (const Attribute& attribute : element.attributes)
        styled.Override(attribute);
    element.attributes = styled.attributes;

    for (Element& child : element.children)
        ApplyStyles(child);
}

} // namespace

std::optional<std::string> Element::Get(std::string_view name) const
{
    const int index = attributes.IndexIf([name](const Attribute& attribute) { return attribute.name == name; });
    return index < 0 ? std::nullopt : std::optional(attributes[index].value);
}

std::optional<std::string> Element::Take(std::string_view name)
{
    std::optional<std::string> value = Get(name);
    attributes.RemoveIf([name](const Attribute& attribute) { return attribute.name == name; });
    return value;
}

void Element::Override(const Attribute& attribute)
{
    // The old value has to be taken out before the new one is added, or Get would go on finding
    // the old one. A `style` of "big" overridden with "red" becomes "big red", so "red" is applied
    // last.
    const std::optional<std::string> old = Take(attribute.name);
    const bool addsUp = old && (attribute.name == "with" || attribute.name == "style");
    attributes.Add({attribute.name, addsUp ? *old + " " + attribute.value : attribute.value});
}

Element Read(std::string_view path)
{
    const Element written = ReadFile(fmt::format("ui/{}.xml", path));
    Elements tops = Expand(written, {});
    // An `if` on the top element can leave none, and a Repeat or a piece there can leave several.
    if (tops.size() != 1)
        Fail(written, "a template has exactly one top object");
    // This has to wait for the expansion, because uses still add to the `style` of the objects in
    // a piece.
    ApplyStyles(tops.front());
    return tops.front();
}

std::optional<std::string> ThemeColor(std::string_view name)
{
    const auto color = GetTheme().colors.find(name);
    // A colour without a value gives nothing, just like an unknown name.
    return color == GetTheme().colors.end() ? std::nullopt : color->second.Get("value");
}

} // namespace markup
