#pragma once

#include "engine/scene/object.h"

#include <string>
#include <string_view>

namespace scene {

// A shown object by name, or by a path that may start at any depth; empty when there is none. A
// living object wins over one awaiting destruction, then the oldest.
Handle<Object> Find(std::string_view path);
// The same, but throws, naming the path, when there is none.
Handle<Object> Require(std::string_view path);
List<Handle<Object>> Roots();

// Changes to the template "Scene/" + name at the end of the frame.
void Load(std::string_view name);
const std::string& Name();
// Lets an object at the top of the scene survive scene changes.
void Keep(Handle<Object> object);

} // namespace scene
