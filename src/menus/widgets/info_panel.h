#pragma once

#include "engine/base/color.h"
#include "engine/resources/sprite.h"
#include "engine/scene/handle.h"

#include <array>
#include <string>
#include <string_view>

class Object;
class Status;

// Filling the panels that describe a selection. Paths are sought under `panel`.
namespace info {

struct Stat {
    std::string_view name; // as in the names of texts: "Str"
    int value;
};
std::array<Stat, 7> SevenStats(const Status& status);

// Writes the seven stats into the texts prefix + "Str" + suffix and so on. `format` is that of fmt.
void SetStats(Handle<Object> panel, std::string_view prefix, std::string_view suffix, const Status& status,
              std::string_view format = "{}");

// 0.5 reads "50%".
std::string Percent(float share);

// An empty sprite makes the image invisible.
void SetPicture(Handle<Object> panel, std::string_view path, Sprite sprite, Color tint = kWhite);
void SetInteractable(Handle<Object> panel, std::string_view path, bool interactable);

// Shows a page's panel in the information area. True on the page's first frame, when the area was hidden.
bool Reveal(Handle<Object> panel);
// Makes a panel in the information area, hidden.
Handle<Object> Create(std::string_view path);

} // namespace info
