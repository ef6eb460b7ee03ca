// Rooms in the cells of a regular grid, joined by corridors that bend once; and the floor that is one room.

#include "core/game_main.h"
#include "floor/map_data.h"
#include "units/unit_data.h"

#include <cstdlib>

namespace {

using DungeonRect = MapData::DungeonRect;
using Rects = List<Ref<DungeonRect>>;

constexpr int kBigRoomExtraItems = 3;

// Cells are listed row by row, an order on which the ring's index lists depend. The division drops
// the remainder: a width of 50 in 3 parts gives cells of 16, and the last two columns stay void.
Rects GridCells(int mapWidth, int mapHeight, int divisions)
{
    const int width = mapWidth / divisions;
    const int height = mapHeight / divisions;
    Rects cells;
    for (int row = 0; row < divisions; ++row)
        for (int column = 0; column < divisions; ++column)
            cells.Add(MakeRef<DungeonRect>(column * width, row * height, width, height, MapData::C_ROOM_TYPE_NORMAL));
    return cells;
}

// Rooms are compared by their far corners, halved; this is not their middle.
int SquaredDistance(const DungeonRect& a, const DungeonRect& b)
{
    const int dx = (a.pX + a.width) / 2 - (b.pX + b.width) / 2;
    const int dy = (a.pY + a.height) / 2 - (b.pY + b.height) / 2;
    return dx * dx + dy * dy;
}

// Needs an index of at least 1, and rooms already created for all rectangles up to it. On a tie
// the earlier room wins.
const DungeonRect& NearestEarlierRoom(const Rects& rects, int index)
{
    const DungeonRect& room = *rects[index]->room;
    int nearest = 0;
    for (int i = 1; i < index; ++i)
        if (SquaredDistance(room, *rects[i]->room) < SquaredDistance(room, *rects[nearest]->room))
            nearest = i;
    return *rects[nearest]->room;
}

// The sides on which the first and the second room get their doorways, and the axis along which
// the corridor covers its main length.
struct Route {
    int fromSide;
    int toSide;
    bool horizontal;
};

Route ChooseRoute(const DungeonRect& from, const DungeonRect& to, bool preferHorizontal)
{
    // The strict comparisons ask for at least one free column or row between the rooms. A room at
    // pX 2 with width 5 ends in column 6, so it counts as left of a room at 8 but not of one at 7.
    const bool leftOf = from.pX + from.width < to.pX;
    const bool rightOf = from.pX > to.pX + to.width;
    const bool above = from.pY + from.height < to.pY;
    const bool below = from.pY > to.pY + to.height;

    // The preferred axis is used only if the rooms are apart on it, and otherwise the other one is
    // taken. This relies on the rooms being apart on at least one axis, as nothing here tests for
    // overlap on both.
    if (preferHorizontal ? leftOf || rightOf : !above && !below)
        return leftOf ? Route{UnitData::C_DIR_RIGHT, UnitData::C_DIR_LEFT, true}
                      : Route{UnitData::C_DIR_LEFT, UnitData::C_DIR_RIGHT, true};
    return above ? Route{UnitData::C_DIR_DOWN, UnitData::C_DIR_TOP, false}
                 : Route{UnitData::C_DIR_TOP, UnitData::C_DIR_DOWN, false};
}

} // namespace

// Rooms in cells drawn at random, each joined to the nearest one before it.
void MapData::CreateCellMap(const FloorInf& flrInf, const Objects& arrDungeonObj, int room_num, int nDivCnt)
{
    Rects unused = GridCells(m_mapWidth, m_mapHeight, GridDivisions(m_mapWidth, nDivCnt));
    Rects& chosen = *m_arrRect;
    // A drawn cell leaves the unused list, so no cell gets two rooms. When the cells run out
    // first, the floor has fewer rooms than asked for.
    while (chosen.Count() < room_num && !unused.Empty()) {
        const int index = GameMain::rnd.Next(0, unused.Count());
        chosen.Add(unused[index]);
        unused.RemoveAt(index);
    }

    // Each room is linked to one that already exists, so by the end every room can be reached from
    // the first. The nearest room can only be sought among those before i, since later rectangles
    // have no room yet.
    for (int i = 0; i < chosen.Count(); ++i) {
        chosen[i]->CreateRoom(C_ROOM_TYPE_MONSTER);
        CarveRoom(*chosen[i]->room);
        if (i > 0)
            CreateRoomToRoomRoad(*chosen[i]->room, NearestEarlierRoom(chosen, i));
    }
    CreateWall_Cell();
    Populate(flrInf, arrDungeonObj);
}

// Rooms in the outer cells, joined clockwise into a ring.
void MapData::CreateCellMap_Loop(const FloorInf& flrInf, const Objects& arrDungeonObj, int nDivCnt)
{
    constexpr int kCentre = 4;
    Rects& rects = m_arrRect.emplace(GridCells(m_mapWidth, m_mapHeight, nDivCnt));
    // Only the 3 x 3 grid has an index 4. Removing it moves the old cells 5 to 8 down to 4 to 7,
    // and the second list below counts in these new indexes: top row, right middle, bottom row
    // backwards, left middle.
    if (rects.HasIndex(kCentre))
        rects.RemoveAt(kCentre);

    Ref<DungeonRect> previous;
    for (int index : nDivCnt == 2 ? List<int>{0, 1, 3, 2} : List<int>{0, 1, 2, 4, 7, 6, 5, 3}) {
        rects[index]->CreateRoom(C_ROOM_TYPE_MONSTER);
        const Ref<DungeonRect> room = rects[index]->room;
        CarveRoom(*room);
        if (previous)
            CreateRoomToRoomRoad(*room, *previous);
        previous = room;
    }
    // Closes the ring. Both lists start with index 0, so this joins the last room to the first.
    CreateRoomToRoomRoad(*previous, *rects[0]->room);
    CreateWall_Cell();
    Populate(flrInf, arrDungeonObj);
}

void MapData::CreateBigMap(const FloorInf& flrInf, const Objects& arrDungeonObj)
{
    const auto whole = MakeRef<DungeonRect>(0, 0, m_mapWidth, m_mapHeight, C_ROOM_TYPE_NORMAL);
    // The room stops one cell short of the map's rim on each side: a map of 40 x 30 gets columns 1
    // to 38 and rows 1 to 28.
    whole->room = MakeRef<DungeonRect>(1, 1, m_mapWidth - 2, m_mapHeight - 2, C_ROOM_TYPE_MONSTER);
    m_arrRect->Add(whole);
    CarveRoom(*whole->room);
    CreateWall_Cell();
    Populate(flrInf, arrDungeonObj, kBigRoomExtraItems);
}

// Digs from the doorway of rect1 towards that of rect2, along the main axis with one sideways
// stretch. Both rooms must be carved already, as only the cells between the doorways are dug.
void MapData::CreateRoomToRoomRoad(const DungeonRect& rect1, const DungeonRect& rect2)
{
    const Route route = ChooseRoute(rect1, rect2, GameMain::rnd.Next(0, 2) == 1);
    const Pos start = GetRondomPos(route.fromSide, rect1);
    const Pos end = GetRondomPos(route.toSide, rect2);
    Cell(start).m_Entrance = Cell(end).m_Entrance = true;

    const Pos offset = start.GetToDistance(end);
    const Pos stepX(offset.pX > 0 ? 1 : -1, 0);
    const Pos stepY(0, offset.pY > 0 ? 1 : -1);
    const int length = std::abs(route.horizontal ? offset.pX : offset.pY);
    const int shift = std::abs(route.horizontal ? offset.pY : offset.pX);
    // The bend falls on a step that is really dug: for length 6 the steps are 1 to 5 and the bend
    // is at 1 to 4. Without a shift the value has no effect.
    const int bendAt = shift == 0 || length < 2 ? 1 : GameMain::rnd.Next(1, length - 1);

    Pos pos = start;
    const auto dig = [&](Pos step) {
        pos = pos.Add(step);
        SetRoadCell(pos);
    };
    // From (5,5) to (11,8) along x, length is 6 and shift is 3. With the bend at 2, it digs (6,5)
    // and (7,5), then (7,6) and (7,7), then (8,7) to (10,7), and so meets the room one row above
    // its doorway.
    for (int i = 1; i < length; ++i) {
        dig(route.horizontal ? stepX : stepY);
        // The bend stops one cell short. No doorway is in a corner, so the corridor still meets the room.
        for (int k = 1; i == bendAt && k < shift; ++k)
            dig(route.horizontal ? stepY : stepX);
    }
}
