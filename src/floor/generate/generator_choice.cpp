// Picks the generator for a floor, and holds what all generators share.

#include "core/game_main.h"
#include "floor/map_data.h"
#include "units/unit_data.h"

#include <fmt/format.h>
#include <stdexcept>

namespace {

// A pattern number up to 9 names its generator.
enum Generator { kSplit = 1, kSplitTwoRoads, kGrid, kSmallRing, kFullGrid, kBigRoom, kLargeRing, kLargeGrid };
constexpr int kLastSinglePattern = 9;
constexpr int kSmallFloorsPattern = 11;
constexpr int kLargeFloorsPattern = 13;

// The result is never empty, which the draw in MapCreate relies on. Pattern 11 gives generators 1
// to 4, and 13 gives 5 and 7. Other patterns above 9, such as 10 or 12, give all six of the last
// list. The big room and the large grid are in none of the mixed lists, so only patterns 6 and 8
// lead to them.
List<int> Candidates(int pattern)
{
    if (pattern <= kLastSinglePattern)
        return {pattern};
    if (pattern == kSmallFloorsPattern)
        return {kSplit, kSplitTwoRoads, kGrid, kSmallRing};
    if (pattern == kLargeFloorsPattern)
        return {kFullGrid, kLargeRing};
    return {kSplit, kSplitTwoRoads, kGrid, kSmallRing, kFullGrid, kLargeRing};
}

// Both the width and the height must reach this.
int LeastSide(int generator, int width)
{
    // The smallest room with its margin before it and one cell after it.
    constexpr int kLeastGridCell = MapData::C_ROOM_MERGIN + MapData::C_ROOM_MIN + 1;
    switch (generator) {
    case kSplit:
    // CreateBorder refuses to cut a side of 2 * C_RECT_MIN or less. One cell more lets the first
    // cut succeed in either direction, and that cut gives the rectangles the border from which the
    // corridors are planned.
    case kSplitTwoRoads: return 2 * MapData::C_RECT_MIN + 1;
    case kGrid:
    // The number of divisions comes from the width alone and GridCells uses it for both axes, so
    // the height has to hold as many cells as the width. CreateCellMap must call GridDivisions
    // with the same arguments.
    case kFullGrid: return kLeastGridCell * MapData::GridDivisions(width, 3);
    case kLargeGrid: return kLeastGridCell * MapData::GridDivisions(width, 4);
    case kSmallRing: return kLeastGridCell * 2;
    case kLargeRing: return kLeastGridCell * 3;
    // The big room leaves a rim of one cell on each side, so 3 cells leave a room of one.
    case kBigRoom: return 3;
    default: return 0;
    }
}

// Tests every candidate, so that a bad definition fails on each seed and not on a rare one.
void RequireBuildable(int floorNo, const DungeonData::FloorInf& floor, const List<int>& candidates)
{
    for (int generator : candidates) {
        const int least = LeastSide(generator, floor.m_MapWidth);
        if (floor.m_MapWidth < least || floor.m_MapHeight < least)
            throw std::runtime_error(fmt::format("floor {}: {} x {} is too small for pattern {}, which needs {} x {}",
                                                 floorNo, floor.m_MapWidth, floor.m_MapHeight, floor.m_MapPattern,
                                                 least, least));
        // With no room, CreateCellMap would carve nothing and Populate would find no cell to start
        // on. The split generators need no such test, because their first cut is made whatever the
        // room count is.
        if (generator == kGrid && floor.m_RoomNum < 1)
            throw std::runtime_error(
                fmt::format("floor {}: pattern {} needs at least one room", floorNo, floor.m_MapPattern));
    }
}

MapData::Grid VoidGrid(int width, int height)
{
    MapData::Grid grid;
    grid.Resize(height);
    for (int y = 0; y < height; ++y) {
        // The row is filled with copies of one cell at x 0, so the inner loop has to give each its
        // own x. The grid is indexed by y first, then x.
        grid[y].Resize(width, MapData::CellData({0, y}, MapData::C_CELL_NULL));
        for (int x = 0; x < width; ++x)
            grid[y][x].m_Pos.pX = x;
    }
    return grid;
}

} // namespace

// Runs the same test as MapCreate without drawing a random number or building anything.
void MapData::CheckBuildable(int nFloorNo, const FloorInf& flrInf)
{
    RequireBuildable(nFloorNo, flrInf, Candidates(flrInf.m_MapPattern));
}

void MapData::MapCreate(int nFloorNo, const FloorInf& flrInf, const Objects& arrDungeonObj)
{
    const List<int> candidates = Candidates(flrInf.m_MapPattern);
    // Tested before any member changes, so a definition that fails leaves the map as it was.
    RequireBuildable(nFloorNo, flrInf, candidates);

    m_nFloorNo = nFloorNo;
    m_mapWidth = flrInf.m_MapWidth;
    m_mapHeight = flrInf.m_MapHeight;
    // Both lists start out empty, which drops the rectangles and cuts of an earlier build. The
    // generators use them without testing that they exist.
    m_arrBorder.emplace();
    m_arrRect.emplace();
    m_MapData = VoidGrid(m_mapWidth, m_mapHeight);

    // The upper bound of Next is excluded, so each index in the list can come up.
    switch (candidates[GameMain::rnd.Next(0, candidates.Count())]) {
    case kSplit: return CreateNormalMap(flrInf, arrDungeonObj);
    case kSplitTwoRoads: return Create2RoadMap(flrInf, arrDungeonObj);
    case kGrid: return CreateCellMap(flrInf, arrDungeonObj, flrInf.m_RoomNum, 3);
    case kSmallRing: return CreateCellMap_Loop(flrInf, arrDungeonObj, 2);
    // Nine rooms fill a 3 x 3 grid. If GridDivisions returns fewer divisions, CreateCellMap stops
    // when the cells run out.
    case kFullGrid: return CreateCellMap(flrInf, arrDungeonObj, 9, 3);
    case kBigRoom: return CreateBigMap(flrInf, arrDungeonObj);
    case kLargeRing: return CreateCellMap_Loop(flrInf, arrDungeonObj, 3);
    case kLargeGrid: return CreateCellMap(flrInf, arrDungeonObj, 12, 4);
    }
}

// The corner is drawn first, leaving space for the smallest room, and the size is then limited by
// what remains up to the margin. The rectangle must be large enough for both, which
// RequireBuildable tests beforehand for the grid generators.
void MapData::DungeonRect::CreateRoom(int type)
{
    // The last column and row that a room may take.
    const int right = pX + width - 1 - C_ROOM_MERGIN;
    const int bottom = pY + height - 1 - C_ROOM_MERGIN;

    // If the margin were 1 and the least size 3, a rectangle at 0 with width 10 would have right =
    // 8. Then x is 1 to 6, and at x = 6 the width can only be 3, covering columns 6 to 8.
    const int x = GameMain::rnd.Next(pX + C_ROOM_MERGIN, right - C_ROOM_MIN + 2);
    const int y = GameMain::rnd.Next(pY + C_ROOM_MERGIN, bottom - C_ROOM_MIN + 2);
    const int roomWidth = GameMain::rnd.Next(C_ROOM_MIN, right - x + 2);
    const int roomHeight = GameMain::rnd.Next(C_ROOM_MIN, bottom - y + 2);
    room = MakeRef<DungeonRect>(x, y, roomWidth, roomHeight, type);
}

void MapData::CarveRoom(const DungeonRect& room)
{
    for (int y = room.pY; y < room.pY + room.height; ++y)
        for (int x = room.pX; x < room.pX + room.width; ++x)
            Cell({x, y}).m_CellNo = C_CELL_ROOM;
}

// A corridor cell has the same code as a room cell, and only m_Road tells them apart.
void MapData::SetRoadCell(Pos targetPos)
{
    CellData& cell = Cell(targetPos);
    cell.m_CellNo = C_CELL_ROOM;
    cell.m_Road = true;
}

// A doorway on the room's side that lies in a direction.
Pos MapData::GetRondomPos(int dir, const DungeonRect& rect)
{
    if (dir == UnitData::C_DIR_LEFT || dir == UnitData::C_DIR_RIGHT) {
        // A room at pY 4 with height 5 covers rows 4 to 8 and gets its doorway in row 5 or 6, so
        // never in a corner. CreateRoomToRoomRoad relies on this.
        const int y = GameMain::rnd.Next(rect.pY + 1, rect.pY + rect.height - 2);
        return {dir == UnitData::C_DIR_LEFT ? rect.pX : rect.pX + rect.width - 1, y};
    }
    const int x = GameMain::rnd.Next(rect.pX + 1, rect.pX + rect.width - 2);
    return {x, dir == UnitData::C_DIR_TOP ? rect.pY : rect.pY + rect.height - 1};
}
