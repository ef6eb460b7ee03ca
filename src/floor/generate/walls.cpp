// The wall passes. They run row by row and read cells that they have already changed, so the order matters.

#include "floor/map_data.h"

namespace {

template <class Visit> void ForEachCell(MapData& map, Visit visit)
{
    for (List<MapData::CellData>& row : map.m_MapData)
        for (MapData::CellData& cell : row)
            visit(cell.m_Pos.pX, cell.m_Pos.pY, cell.m_CellNo);
}

// A cell's neighbours, as CheckCellNo reads them.
struct Around {
    const MapData& map;
    int x;
    int y;

    bool Is(int dx, int dy, int code) const { return map.CheckCellNo(x + dx, y + dy, code); }
    bool Open(int dx, int dy) const { return Is(dx, dy, MapData::C_CELL_ROOM); }
};

// Floor in the angle of two walls becomes their corner.
int CornerOrFloor(const Around& at)
{
    if (at.Is(1, 0, MapData::C_WALL_UP) && at.Is(0, -1, MapData::C_WALL_RIGHT))
        return MapData::C_WALL_DL;
    if (at.Is(1, 0, MapData::C_WALL_DOWN) && at.Is(0, 1, MapData::C_WALL_RIGHT))
        return MapData::C_WALL_UL;
    if (at.Is(-1, 0, MapData::C_WALL_UP) && at.Is(0, -1, MapData::C_WALL_LEFT))
        return MapData::C_WALL_DR;
    if (at.Is(-1, 0, MapData::C_WALL_DOWN) && at.Is(0, 1, MapData::C_WALL_LEFT))
        return MapData::C_WALL_UR;
    return MapData::C_CELL_ROOM;
}

// A straight wall's piece, by which of its two ends meet floor.
int ByOpenEnds(bool first, bool second, int both, int firstOnly, int secondOnly, int neither)
{
    if (first)
        return second ? both : firstOnly;
    return second ? secondOnly : neither;
}

int ShapeTopWall(const Around& at)
{
    if (at.Open(0, 1))
        return ByOpenEnds(at.Open(-1, 0), at.Open(1, 0), MapData::C_WALL_LRD, MapData::C_WALL_DL, MapData::C_WALL_DR,
                          MapData::C_WALL_UP);
    if (at.Is(-1, -1, MapData::C_WALL_DL) || at.Is(-1, -1, MapData::C_WALL_UDL))
        return MapData::C_WALL_RIGHT;
    if (at.Is(1, -1, MapData::C_WALL_DR) || at.Is(1, -1, MapData::C_WALL_UDR))
        return MapData::C_WALL_LEFT;
    return MapData::C_CELL_NULL;
}

int ShapeBottomWall(const Around& at)
{
    if (at.Open(0, -1))
        return ByOpenEnds(at.Open(-1, 0), at.Open(1, 0), MapData::C_WALL_LRU, MapData::C_WALL_UL, MapData::C_WALL_UR,
                          MapData::C_WALL_DOWN);
    return at.Is(1, 1, MapData::C_CELL_NULL) ? MapData::C_CELL_NULL : MapData::C_WALL_LEFT;
}

int Shape(const Around& at, int code)
{
    switch (code) {
    case MapData::C_CELL_ROOM: return CornerOrFloor(at);
    case MapData::C_WALL_UP: return ShapeTopWall(at);
    case MapData::C_WALL_DOWN: return ShapeBottomWall(at);
    case MapData::C_WALL_LEFT:
        return ByOpenEnds(at.Open(0, -1), at.Open(0, 1), MapData::C_WALL_UDR, MapData::C_WALL_UR, MapData::C_WALL_DR,
                          code);
    case MapData::C_WALL_RIGHT:
        return ByOpenEnds(at.Open(0, -1), at.Open(0, 1), MapData::C_WALL_UDL, MapData::C_WALL_UL, MapData::C_WALL_DL,
                          code);
    default: return code;
    }
}

} // namespace

void MapData::CreateWall()
{
    // A wall's code is the sum of the sides on which it has void.
    ForEachCell(*this, [this](int x, int y, int& code) {
        if (code != C_CELL_ROOM)
            return;
        code += CodeAt(x, y - 1) == C_CELL_NULL ? C_WALL_UP : 0;
        code += CodeAt(x, y + 1) == C_CELL_NULL ? C_WALL_DOWN : 0;
        code += CodeAt(x - 1, y) == C_CELL_NULL ? C_WALL_LEFT : 0;
        code += CodeAt(x + 1, y) == C_CELL_NULL ? C_WALL_RIGHT : 0;
    });
    // Outer corners vanish; the corner pieces are for inner ones.
    ForEachCell(*this, [this](int x, int y, int& code) {
        if (code == C_WALL_UL || code == C_WALL_UR || code == C_WALL_DL || code == C_WALL_DR)
            code = C_CELL_NULL;
        else if (code > C_CELL_ROOM)
            SetCarbNo(y, x);
    });
}

// A wall with floor on two adjoining sides is an inner corner.
void MapData::SetCarbNo(int row, int col)
{
    const auto open = [&](int dx, int dy) { return !Contains({col + dx, row + dy}) || IsFloor({col + dx, row + dy}); };
    const bool left = open(-1, 0);
    const bool right = open(1, 0);
    if (!left && !right)
        return;
    if (open(0, 1))
        Cell({col, row}).m_CellNo = right ? C_WALL_DR : C_WALL_DL;
    else if (open(0, -1))
        Cell({col, row}).m_CellNo = right ? C_WALL_UR : C_WALL_UL;
}

void MapData::CreateWall_new()
{
    ForEachCell(*this, [this](int x, int y, int& code) {
        if (code != C_CELL_ROOM)
            return;
        // The end of a corridor stays floor and is capped from outside.
        const bool corridor = CheckCellNo(x - 1, y, C_WALL_LEFT) && CheckCellNo(x + 1, y, C_WALL_RIGHT);
        if (CheckCellNo(x, y - 1, C_CELL_NULL))
            Cell({x, corridor ? y - 1 : y}).m_CellNo = C_WALL_UP;
        else if (CodeAt(x, y + 1) == C_CELL_NULL)
            Cell({x, corridor ? y + 1 : y}).m_CellNo = C_WALL_DOWN;
        else if (CodeAt(x - 1, y) == C_CELL_NULL)
            code = C_WALL_LEFT;
        else if (CodeAt(x + 1, y) == C_CELL_NULL)
            code = C_WALL_RIGHT;
    });
    ForEachCell(*this, [this](int x, int y, int& code) {
        // The rim reads as void, and so keeps its code.
        if (code != C_CELL_NULL && CheckCellNo(x, y, code))
            code = Shape({*this, x, y}, code);
    });
}

void MapData::CreateWall_Cell()
{
    ForEachCell(*this, [this](int x, int y, int code) {
        if (code != C_CELL_ROOM)
            return;
        for (int row = y - 1; row <= y + 1; ++row)
            for (int column = x - 1; column <= x + 1; ++column)
                if (Contains({column, row}) && CodeAt(column, row) == C_CELL_NULL)
                    Cell({column, row}).m_CellNo = C_WALL_BLOCK;
    });
}
