#pragma once

#include "engine/scene/handle.h"

#include <string_view>

class Object;

// What the name prompts accept, the player's and a pet's alike.
namespace name_prompt {

// True for a name of nothing but spaces, narrow or wide, or of nothing at all, which would leave the header,
// the ally list and the log without a name; the prompt then says so under its field, and the old name stays.
bool Refused(Handle<Object> prompt, std::string_view name);

} // namespace name_prompt
