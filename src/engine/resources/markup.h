#pragma once

#include "engine/base/list.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The XML of the templates, with pieces, repeats and styles resolved. See docs/templates.md.
namespace markup {

struct Attribute {
    std::string name;
    std::string value;
};

struct Element {
    std::string tag;
    std::string where; // "file:line"
    List<Attribute> attributes;
    std::vector<Element> children;

    std::optional<std::string> Get(std::string_view name) const;
    // Removes the attribute and gives its value.
    std::optional<std::string> Take(std::string_view name);
    // Replaces the attribute, except that `with` and `style` add up.
    void Override(const Attribute& attribute);
};

// The top element of the template at a resource path.
Element Read(std::string_view path);

// The code of one of the theme's colours.
std::optional<std::string> ThemeColor(std::string_view name);

} // namespace markup
