#pragma once

#include "engine/scene/handle.h"

#include <string>
#include <string_view>

class Object;

// Makes the objects of the template at a resource path, "Prefab/ObjectChip", at the top of the
// scene. They can be found and filled at once, and start after the running callback has returned.
// Throws, naming file and line, when the template is missing or faulty.
Handle<Object> Instantiate(std::string_view path);
// The same under a parent, and with a name unless that is empty.
Handle<Object> Instantiate(std::string_view path, Handle<Object> parent, std::string_view name = {});

// A component's field that names another template.
struct Template {
    std::string path;

    static bool Exists(std::string_view path);
};
