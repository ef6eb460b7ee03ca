/*
 * Arranges children in two stages. Arrange collects a slot for each shown child and has Distribute
 * of the concrete class set corners and sizes, measured right and down from zero. It then resizes
 * the object if asked, aligns the block as a whole and turns the slots into placements, whose y
 * grows upward.
 */
#include "engine/ui/layout.h"

#include "engine/scene/registry.h"

namespace {

template <class T> Register<T> RegisterLayout(std::string_view name)
{
    return Register<T>(name)
        .Field("spacing", &Layout::spacing)
        .Field("padding", &Layout::padding)
        .Field("align", &Layout::align)
        .Field("fit", &Layout::fit);
}

const auto registeredColumn = RegisterLayout<Column>("Column").Field("expand", &Column::expand);
const auto registeredRow = RegisterLayout<Row>("Row").Field("expand", &Row::expand);
const auto registeredGrid =
    RegisterLayout<Grid>("Grid").Field("cell", &Grid::cell).Field("columns", &Grid::columns).Field("rows", &Grid::rows);

} // namespace

void Layout::Arrange()
{
    Object& object = *Owner();
    List<Slot> slots;
    for (const Handle<Object>& child : object.Children())
        if (child->IsActive() && !child->AwaitsDestruction())
            slots.Add({child, {}, child->Size()});
    Distribute(slots, object.Size() - padding * 2);

    Vec2 extent;
    for (const Slot& slot : slots)
        extent = {std::max(extent.x, slot.corner.x + slot.size.x), std::max(extent.y, slot.corner.y + slot.size.y)};
    if (fit) {
        const Vec2 needed = extent + padding * 2;
        object.SetSize(GrowsSideways() ? Vec2{needed.x, object.Size().y} : Vec2{object.Size().x, needed.y});
    }

    // The size is read again because fit may just have changed it.
    const Vec2 spare = object.Size() - padding * 2 - extent;
    // An align.y of 1 means the top, hence the flip: with 40 to spare, 1 starts at 0 and 0.5
    // starts 20 lower.
    const Vec2 start = padding + spare * Vec2{align.x, 1 - align.y};
    for (const Slot& slot : slots) {
        Placement placement = slot.child->GetPlacement();
        // A placement is set by its pivot, not its corner. A slot 10 down and 40 high has its
        // pivot 10 down for pivot.y 1, and 50 down for 0.
        const Vec2 pivot = start + slot.corner + slot.size * Vec2{placement.pivot.x, 1 - placement.pivot.y};
        // Both anchors sit on the parent's upper left corner, so extraSize is the full size.
        placement.anchorMin = placement.anchorMax = {0, 1};
        placement.offset = {pivot.x, -pivot.y};
        placement.extraSize = slot.size;
        slot.child->SetPlacement(placement);
    }
}

void Column::Distribute(List<Slot>& slots, Vec2 room) const
{
    float widest = 0;
    for (Slot& slot : slots) {
        slot.size.x = expand ? room.x : slot.size.x;
        widest = std::max(widest, slot.size.x);
    }
    float y = 0;
    for (Slot& slot : slots) {
        // Aligns children among themselves within the widest one; Arrange aligns the column as a
        // whole.
        slot.corner = {(widest - slot.size.x) * align.x, y};
        y += slot.size.y + spacing.y;
    }
}

void Row::Distribute(List<Slot>& slots, Vec2 room) const
{
    float tallest = 0;
    for (Slot& slot : slots) {
        // Three children in a room of 320 with spacing 10 get 330 / 3 - 10 = 100 each, and 3 * 100
        // + 2 * 10 fills the room.
        if (expand)
            slot.size.x = (room.x + spacing.x) / static_cast<float>(slots.Count()) - spacing.x;
        tallest = std::max(tallest, slot.size.y);
    }
    float x = 0;
    for (Slot& slot : slots) {
        slot.corner = {x, (tallest - slot.size.y) * (1 - align.y)};
        x += slot.size.x + spacing.x;
    }
}

void Grid::Distribute(List<Slot>& slots, Vec2 room) const
{
    const Vec2 step = cell + spacing;
    // The last cell needs no spacing after it, so one is added to the room: 320 with cells of 100
    // and spacing 10 gives 330 / 110 = 3. The 0.01 keeps rounding from losing a cell that just
    // fits, and the minimum of 1 keeps the division below valid.
    const int across = columns > 0 ? columns : std::max(1, static_cast<int>((room.x + spacing.x + 0.01f) / step.x));
    for (int i = 0; i < slots.Count(); ++i) {
        // A positive rows overrides columns. With rows at 2, index 3 lands in column 1, row 1.
        const int column = rows > 0 ? i / rows : i % across;
        const int row = rows > 0 ? i % rows : i / across;
        slots[i].corner = step * Vec2{static_cast<float>(column), static_cast<float>(row)};
        slots[i].size = cell;
    }
}
