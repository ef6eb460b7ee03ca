// The floor is cut into rectangles, each gets a room, and corridors run from the rooms to the cuts.
// While it is built, a cell of a cut holds C_CELL_ROAD, and one less for each corridor or cut that joins it.

#include "core/game_main.h"
#include "floor/map_data.h"
#include "units/unit_data.h"

#include <array>

namespace {

using Border = MapData::Border;
using DungeonRect = MapData::DungeonRect;

bool IsOnLine(const MapData::CellData& cell)
{
    return cell.m_CellNo <= MapData::C_CELL_ROAD;
}

// The line's cells and the one beyond each end, where it meets the lines around it.
List<Pos> CellsWithEnds(const Border& line, int mapWidth, int mapHeight)
{
    List<Pos> cells;
    if (line.Dir == MapData::C_BDR_DIR_VER) {
        for (int y = std::max(line.pFrom.pY - 1, 0); y <= std::min(line.pTo.pY + 1, mapHeight - 1); ++y)
            cells.Add({line.pFrom.pX, y});
    } else {
        for (int x = std::max(line.pFrom.pX - 1, 0); x <= std::min(line.pTo.pX + 1, mapWidth - 1); ++x)
            cells.Add({x, line.pFrom.pY});
    }
    return cells;
}

int DirectionToLine(const DungeonRect& room, const Border& line)
{
    if (line.Dir == MapData::C_BDR_DIR_VER)
        return room.pX < line.pFrom.pX ? UnitData::C_DIR_RIGHT : UnitData::C_DIR_LEFT;
    return room.pY < line.pFrom.pY ? UnitData::C_DIR_DOWN : UnitData::C_DIR_TOP;
}

struct Side {
    Pos offset;
    int wall;
};
const Side kAbove{{0, -1}, MapData::C_WALL_UP};
const Side kBelow{{0, 1}, MapData::C_WALL_DOWN};
const Side kLeft{{-1, 0}, MapData::C_WALL_LEFT};
const Side kRight{{1, 0}, MapData::C_WALL_RIGHT};

std::array<Side, 2> CorridorSides(int direction)
{
    if (direction == UnitData::C_DIR_LEFT || direction == UnitData::C_DIR_RIGHT)
        return {kAbove, kBelow};
    return {kLeft, kRight};
}

// The cells from the doorway up to the first line, whose cell is marked as a join. None when the rim comes first.
List<Pos> JoinLine(MapData& map, Pos doorway, int direction)
{
    List<Pos> corridor;
    for (Pos pos = doorway; pos.pX > 0 && pos.pY > 0 && pos.pX < map.m_mapWidth - 1 && pos.pY < map.m_mapHeight - 1;
         pos = pos.GetToPos(direction, 1)) {
        if (IsOnLine(map.Cell(pos))) {
            --map.Cell(pos).m_CellNo;
            return corridor;
        }
        corridor.Add(pos);
    }
    return {};
}

} // namespace

void MapData::CreateNormalMap(const FloorInf& flrInf, const Objects& arrDungeonObj)
{
    SplitIntoRooms(flrInf.m_RoomNum);
    CreateMainRoad();
    CrateRoadArea();
    CreateWall();
    Populate(flrInf, arrDungeonObj);
}

void MapData::Create2RoadMap(const FloorInf& flrInf, const Objects& arrDungeonObj)
{
    SplitIntoRooms(flrInf.m_RoomNum);
    CreateMainRoad_Test();
    CrateRoadArea();
    CreateWall_new();
    Populate(flrInf, arrDungeonObj);
}

void MapData::SplitIntoRooms(int roomCount)
{
    const auto whole = MakeRef<DungeonRect>(0, 0, m_mapWidth, m_mapHeight, C_ROOM_TYPE_NORMAL);
    m_arrRect->Add(whole);
    const int direction = GameMain::rnd.Next(0, 2) == 1 ? C_BDR_DIR_VER : C_BDR_DIR_HOR;
    CreateBorder(whole, direction, roomCount - 1);

    for (const Ref<DungeonRect>& rect : *m_arrRect) {
        rect->CreateRoom(C_ROOM_TYPE_NORMAL);
        CarveRoom(*rect->room);
    }
}

// Cuts the rectangle, then its parts the other way. Returns how many of the cuts are still to be made.
int MapData::CreateBorder(Ref<DungeonRect> rect, int nBorderDir, int nBorderNum)
{
    const bool newPartFirst = GameMain::rnd.Next(0, 2) == 0;
    const bool vertical = nBorderDir == C_BDR_DIR_VER;
    const int start = vertical ? rect->pX : rect->pY;
    const int end = start + (vertical ? rect->width : rect->height);
    if (end - start <= 2 * C_RECT_MIN)
        return nBorderNum;

    const int cut = GameMain::rnd.Next(start + C_RECT_MIN, end - C_RECT_MIN);
    Ref<Border> line;
    Ref<DungeonRect> part;
    if (vertical) {
        line = MakeRef<Border>(cut, rect->pY, cut, rect->pY + rect->height - 1, nBorderDir);
        part = MakeRef<DungeonRect>(cut + 1, rect->pY, end - cut - 1, rect->height, C_ROOM_TYPE_NORMAL);
        rect->width = cut - start;
    } else {
        line = MakeRef<Border>(rect->pX, cut, rect->pX + rect->width - 1, cut, nBorderDir);
        part = MakeRef<DungeonRect>(rect->pX, cut + 1, rect->width, end - cut - 1, C_ROOM_TYPE_NORMAL);
        rect->height = cut - start;
    }
    line->rect1Id = rect->id;
    line->rect2Id = part->id = m_arrRect->Count();
    rect->border = part->border = line;
    m_arrBorder->Add(line);
    m_arrRect->Add(part);
    for (Pos pos : CellsWithEnds(*line, m_mapWidth, m_mapHeight))
        --Cell(pos).m_CellNo;

    int left = nBorderNum - 1;
    if (left > 0)
        left = CreateBorder(newPartFirst ? part : rect, -nBorderDir, left);
    if (left > 0)
        left = CreateBorder(newPartFirst ? rect : part, -nBorderDir, left);
    return left;
}

// One corridor from each room to the line that last cut its rectangle.
void MapData::CreateMainRoad()
{
    for (const Ref<DungeonRect>& rect : *m_arrRect) {
        const int direction = DirectionToLine(*rect->room, *rect->border);
        const Pos doorway = GetRondomPos(direction, *rect->room);
        Cell(doorway).m_Entrance = true;
        for (Pos pos : JoinLine(*this, doorway, direction)) {
            SetRoadCell(pos);
            for (const Side& side : CorridorSides(direction))
                Cell(pos.Add(side.offset)).m_CellNo = side.wall;
        }
    }
}

// The same, and a second corridor toward the next rectangle's line. A corridor widens into whatever lies beside it.
void MapData::CreateMainRoad_Test()
{
    const List<Ref<DungeonRect>>& rects = *m_arrRect;
    for (int k = 0; k < rects.Count(); ++k) {
        for (int target : {k, (k + 1) % rects.Count()}) {
            const int direction = DirectionToLine(*rects[k]->room, *rects[target]->border);
            const Pos doorway = GetRondomPos(direction, *rects[k]->room);
            for (Pos pos : JoinLine(*this, doorway, direction)) {
                SetRoadCell(pos);
                for (const Side& side : CorridorSides(direction)) {
                    CellData& beside = Cell(pos.Add(side.offset));
                    if (beside.m_CellNo == C_CELL_NULL)
                        beside.m_CellNo = side.wall;
                    else
                        SetRoadCell(beside.m_Pos);
                }
            }
        }
    }
}

void MapData::Border::ClearBorder(Grid& mapData, int mapHeight, int mapWidth) const
{
    const List<Pos> cells = CellsWithEnds(*this, mapWidth, mapHeight);
    const auto code = [&](int i) -> int& { return mapData[cells[i].pY][cells[i].pX].m_CellNo; };

    int first = 0;
    for (; first < cells.Count() && code(first) >= C_CELL_ROAD; ++first)
        code(first) = C_CELL_NULL;
    for (int last = cells.Count() - 1; last > first && code(last) >= C_CELL_ROAD; --last)
        code(last) = C_CELL_NULL;
}

// What is left of the lines once they are shortened becomes corridor.
void MapData::CrateRoadArea()
{
    for (const Ref<Border>& line : *m_arrBorder)
        line->ClearBorder(m_MapData, m_mapHeight, m_mapWidth);

    for (const Ref<Border>& line : *m_arrBorder)
        for (int y = line->pFrom.pY; y <= line->pTo.pY; ++y)
            for (int x = line->pFrom.pX; x <= line->pTo.pX; ++x) {
                if (!IsOnLine(Cell({x, y})))
                    continue;
                SetRoadCell({x, y});
                for (const Side& side : {kAbove, kBelow, kLeft, kRight})
                    if (CellData& beside = Cell(side.offset.Add(x, y)); beside.m_CellNo == C_CELL_NULL)
                        beside.m_CellNo = side.wall;
            }
}
