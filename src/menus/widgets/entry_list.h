#pragma once

#include "engine/base/color.h"
#include "engine/base/list.h"
#include "engine/resources/sprite.h"
#include "engine/scene/handle.h"

#include <string_view>

class Object;

// Lists of entries with a selection. The look is the piece Entry of assets/ui/pieces/menus.xml.
namespace entries {

inline constexpr Color kOn = kWhite;
inline constexpr Color kOff = Color::Grey(0.7f);        // on pages
inline constexpr Color kDialogOff = Color::Grey(0.75f); // in dialogs

inline constexpr std::string_view kUnknown = "？？？";

// Makes an entry under `parent` and appends it to `list`.
Handle<Object> Add(List<Handle<Object>>& list, std::string_view path, Handle<Object> parent, std::string_view name);
// Sets the entry's ExtraButton.
void SetIds(Handle<Object> entry, int buttonId, int subInf);
// Fills its text `nameChild` and its child "Image".
void Label(Handle<Object> entry, std::string_view nameChild, std::string_view name, Sprite icon, Color tint = kWhite);

void Tint(Handle<Object> entry, Color color);
// The entry at `position` takes kOn and the others `off`; -1 selects none.
void Highlight(const List<Handle<Object>>& list, int position, Color off);
// Frames the entry as the chosen one among its siblings, in lists whose tint tells something else.
void Frame(Handle<Object> entry);

// Destroys the entries. Their names and places are free at once.
void Clear(List<Handle<Object>>& list);

} // namespace entries
