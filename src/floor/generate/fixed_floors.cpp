// Floors drawn by hand in Dungeon.txt.

#include "core/game_main.h"
#include "engine/base/files.h"
#include "engine/base/numbers.h"
#include "engine/base/strings.h"
#include "floor/dungeon_object.h"
#include "floor/map_data.h"
#include "floor/trap_data.h"

namespace {

// Any other number is the id of a template.
constexpr int kPlainFloor = 0;
// Furnish tests this mark and the next before it looks for templates, so a template with either
// number as its id would not be placed.
constexpr int kStart = -9999;
constexpr int kStairs = 9999;

// The loop goes on after a match: templates that share an id all land on the same cell, for
// instance an enemy and an item. An id that matches no template places nothing and raises no
// error.
void PlaceTemplates(MapData& map, Pos pos, int objectId, const MapData::Objects& templates)
{
    for (const Ref<DungeonObject>& source : templates) {
        if (source->m_ObjectId != objectId)
            continue;
        switch (source->m_ObjectDiv) {
        case DungeonObject::C_OBJ_DIV_ENEMY: map.m_EnemyArray.Add(source->Create(pos)); break;
        case DungeonObject::C_OBJ_DIV_TRAP: map.m_TrapArray.Add(source->Create(pos)); break;
        case DungeonObject::C_OBJ_DIV_ITEM: map.m_ItemArray.Add(source->Create(pos)); break;
        }
    }
}

void Furnish(MapData& map, MapData::CellData& cell, int value, const MapData::Objects& templates)
{
    if (value == kStart) {
        // If a floor holds several start marks, the last one read wins.
        map.m_InitPos = cell.m_Pos;
    } else if (value == kStairs) {
        // The cell and the floor's trap list hold the same stairs object, not two copies.
        cell.m_Trap = MakeRef<DungeonObject>(GameMain::m_TrapMaster[TrapData::C_TRAP_STAIRS]->Create(), cell.m_Pos);
        map.m_TrapArray.Add(cell.m_Trap);
    } else if (value != kPlainFloor) {
        PlaceTemplates(map, cell.m_Pos, value, templates);
    }
}

MapData::Objects CloneAll(const MapData::Objects& objects)
{
    MapData::Objects copies;
    for (const Ref<DungeonObject>& object : objects)
        copies.Add(object->Clone());
    return copies;
}

} // namespace

// Each string is a row and semicolons part its cells. An empty piece becomes void and a number
// becomes room floor, so "0;;9999" reads as plain floor, void, stairs.
MapData::MapData(int nFloorNo, const List<std::string>& arrData, const Objects& arrObject) : m_nFloorNo(nFloorNo)
{
    for (const std::string& line : arrData) {
        List<CellData> row;
        for (const std::string& piece : Split(line, ';')) {
            // The counts before the cell and its row are added serve as its x and y.
            CellData cell({row.Count(), m_MapData.Count()}, piece.empty() ? C_CELL_NULL : C_CELL_ROOM);
            if (!piece.empty())
                Furnish(*this, cell, ParseInt(piece), arrObject);
            row.Add(std::move(cell));
        }
        m_MapData.Add(std::move(row));
    }
    RoomAllCheck();
    CreateWall();
}

// Cells and placed objects are cloned one by one, so that the copy can change without touching the
// template floor. The map size, the rectangles and the cuts are not copied.
Ref<MapData> MapData::Clone() const
{
    const auto copy = MakeRef<MapData>();
    copy->m_nFloorNo = m_nFloorNo;
    for (const List<CellData>& row : m_MapData) {
        copy->m_MapData.Add({});
        for (const CellData& cell : row)
            copy->m_MapData.Last().Add(cell.Clone());
    }
    copy->m_EnemyArray = CloneAll(m_EnemyArray);
    copy->m_TrapArray = CloneAll(m_TrapArray);
    copy->m_ItemArray = CloneAll(m_ItemArray);
    copy->m_InitPos = m_InitPos;
    return copy;
}

// Writes only the cell codes, parted by tabs, one row to a line. Objects, the start and road marks
// are left out, and the constructor cannot read the result back, since it splits on semicolons.
void MapData::CrateMapdataFile(const Grid& mapdata, const std::string& strFilePath)
{
    std::string text;
    for (const List<CellData>& row : mapdata) {
        for (int x = 0; x < row.Count(); ++x)
            text += (x > 0 ? "\t" : "") + std::to_string(row[x].m_CellNo);
        text += '\n';
    }
    files::WriteSafely(files::DataFolder() / strFilePath, text);
}
