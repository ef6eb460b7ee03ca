#pragma once

#include "engine/base/color.h"
#include "engine/scene/handle.h"
#include "menus/widgets/info_panel.h"

#include <array>
#include <string_view>

class ItemData;
class Object;
class Status;

// Showing items in lists and panels. The looks are the pieces of assets/ui/pieces/items.xml.
namespace item_view {

// White, or red while it is unidentified.
Color NameColor(const ItemData& item);
// Red for a loss, white for no change, blue for a gain.
Color DiffColor(int difference);
void SetTextColor(Handle<Object> panel, std::string_view path, Color color);

// Gives a list entry the item's icon, and its name in NameColor.
void Label(Handle<Object> entry, std::string_view nameChild, const ItemData& item);

// Where a panel shows an item. What it does not show is left empty.
struct Paths {
    std::string_view image = {};
    std::string_view name = {};
    std::string_view comment = {};
    std::string_view category = {};
};
// Without an item the texts are emptied and the picture is hidden.
void Describe(Handle<Object> panel, const Paths& paths, const Ref<ItemData>& item);

// Fills the piece TraitRows under `panel`, and tells its tooltips their traits. Without an item they are blank.
void ShowTraits(Handle<Object> panel, const Ref<ItemData>& item);

// The seven stats, then "Hp" and "Stm" for the two maxima.
std::array<info::Stat, 9> NineStats(const Status& status);

// What putting the item on would change; all zeros for what is no equipment.
Ref<Status> RealGain(const ItemData& item);
// The same with upgrades and traits left out on both sides.
Ref<Status> BaseGain(const ItemData& item);

} // namespace item_view
