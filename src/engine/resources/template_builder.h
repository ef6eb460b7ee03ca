#pragma once

#include "engine/resources/markup.h"
#include "engine/scene/object.h"

// Makes the objects that a template describes, outside the scene.
class TemplateBuilder {
public:
    static std::unique_ptr<Object> Build(std::string_view path);

private:
    std::unique_ptr<Object> MakeTree(markup::Element& element);

    // Fields are set once the whole tree stands, because they point into it.
    std::vector<std::pair<Object*, const markup::Element*>> m_unfilled;
};
