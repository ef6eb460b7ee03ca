#pragma once

#include "core/dungeon_data.h"
#include "core/pos.h"
#include "engine/base/list.h"
#include "engine/base/ref.h"
#include "engine/scene/handle.h"

#include <optional>
#include <string>

class DungeonObject;
class FriendData;
class Object;
class UnitData;

// One floor: a grid of cells and the things on it. It is never saved; a resumed run builds it again
// from the same seed, so the order and the bounds of every random draw here are part of the save format.
class MapData : public SelfRef<MapData> {
public:
    using Objects = List<Ref<DungeonObject>>;

    // Cell codes. From 0 up a code is also the number of the cell's chip.
    static constexpr int C_CELL_NULL = -1; // void
    static constexpr int C_CELL_ROOM = 0;  // floor, the only walkable code
    static constexpr int C_CELL_ROAD = -2; // a split line while the floor is built; lower codes are joins on it
    static constexpr int C_WALL_UP = 1;
    static constexpr int C_WALL_LEFT = 2;
    static constexpr int C_WALL_UL = 3;
    static constexpr int C_WALL_RIGHT = 4;
    static constexpr int C_WALL_UR = 5;
    static constexpr int C_WALL_DOWN = 8;
    static constexpr int C_WALL_DL = 10;
    static constexpr int C_WALL_DR = 12;
    static constexpr int C_WALL_LRD = 13;
    static constexpr int C_WALL_UDR = 14;
    static constexpr int C_WALL_UDL = 15;
    static constexpr int C_WALL_LRU = 16;
    static constexpr int C_WALL_BLOCK = 17;

    static constexpr int C_ROOM_TYPE_NORMAL = 0;  // the room's outer ring becomes its wall
    static constexpr int C_ROOM_TYPE_MONSTER = 1; // all floor, with the wall outside it
    static constexpr int C_ROOM_TYPE_TRAP = 2;
    static constexpr int C_ROOM_TYPE_ITEM = 3;
    static constexpr int C_ROOM_TYPE_SHOP = 4;

    static constexpr int C_BDR_DIR_VER = 1;
    static constexpr int C_BDR_DIR_HOR = -1;

    static constexpr int C_RECT_MIN = 9;    // the least side of a part of a split
    static constexpr int C_ROOM_MERGIN = 2; // between a rectangle's edge and its room
    static constexpr int C_ROOM_MIN = 5;    // the least side of a room

    // A cell only points at records; the floor's lists own them.
    struct CellData {
        CellData() = default;
        CellData(Pos pos, int cellNo) : m_Pos(pos), m_CellNo(cellNo) {}

        // Keeps the code, the minimap flag and copies of the trap and the item.
        CellData Clone() const;
        bool IsFloor() const { return m_CellNo == C_CELL_ROOM; }

        Pos m_Pos;
        int m_CellNo = C_CELL_ROOM;
        Ref<UnitData> m_UnitData;
        Ref<DungeonObject> m_Enemy;
        Ref<DungeonObject> m_Trap;
        Ref<DungeonObject> m_Item;
        Ref<DungeonObject> m_FlyingData;
        Handle<Object> m_UnitObject;
        Handle<Object> m_ItemObject;
        Handle<Object> m_TrapObject;
        Handle<Object> m_MapChipObject;
        Handle<Object> m_FlyingObject;
        bool m_MapDisp = false;  // shown on the minimap
        bool m_Entrance = false; // a doorway; nothing is placed beside one
        bool m_Road = false;     // a corridor
        bool m_CheckFlg = false; // the player has stood here
    };
    using Grid = List<List<CellData>>; // [y][x]

    // A line along which a rectangle was split.
    struct Border {
        Border(int fromX, int fromY, int toX, int toY, int dir) : pFrom(fromX, fromY), pTo(toX, toY), Dir(dir) {}

        // Shortens the line to the stretch between its outermost joins.
        void ClearBorder(Grid& mapData, int mapHeight, int mapWidth) const;
        std::string ToString() const;

        Pos pFrom; // the upper or left end
        Pos pTo;
        int Dir;
        int rect1Id = 0; // the left or upper part
        int rect2Id = 0;
    };

    // A part of the floor, or the room inside one.
    struct DungeonRect {
        DungeonRect() = default;
        DungeonRect(int x, int y, int w, int h, int roomType) : pX(x), pY(y), width(w), height(h), room_type(roomType)
        {
        }

        // Whether a unit there is in this room; the wall ring of a normal room does not count.
        bool UnitInCheck(Pos pos) const;
        // Draws `room`.
        void CreateRoom(int type);
        Ref<DungeonRect> Clone() const;
        std::string ToString() const;

        int id = 0;
        int pX = 0;
        int pY = 0;
        int width = 0;
        int height = 0;
        Ref<DungeonRect> room;
        Ref<Border> border; // the line that last cut it
        int room_type = C_ROOM_TYPE_NORMAL;
    };

    MapData() = default;

    // Cells and rooms

    // These three are empty outside the grid.
    Ref<CellData> GetCellData(Pos pos);
    Ref<UnitData> GetCellUnitData(Pos pos) const;
    Handle<Object> GetCellUnitObject(Pos pos) const;
    // Throws outside the grid.
    CellData& Cell(Pos pos) { return m_MapData[pos.pY][pos.pX]; }
    const CellData& Cell(Pos pos) const { return m_MapData[pos.pY][pos.pX]; }
    bool Contains(Pos pos) const { return m_MapData.HasIndex(pos.pY) && m_MapData[pos.pY].HasIndex(pos.pX); }
    // Inside the grid and walkable, whoever stands there.
    bool IsFloor(Pos pos) const { return Contains(pos) && Cell(pos).IsFloor(); }
    // Floor without a unit.
    bool IsVacant(Pos pos) const { return IsFloor(pos) && !Cell(pos).m_UnitData; }
    // The outermost ring reads as void, like everything beyond it.
    bool CheckCellNo(int x, int y, int no) const;

    // The room around a position, or none. A fixed floor answers with a room that contains nothing.
    Ref<DungeonRect> CheckInRoom(Pos pos) const;
    // Both are in one room; always so on a fixed floor.
    bool CheckWithRoom(const Ref<UnitData>& from, const Ref<UnitData>& to) const;
    // The player has arrived: marks the cell visited and reveals its surroundings on the minimap.
    void RoomCheck(Pos pos);
    void RoomAllCheck();

    // The units of the enemy and ally lists as they are now, in list order.
    List<Ref<UnitData>> EnemyUnits() const;
    List<Ref<UnitData>> FriendUnits() const;

    // Takes the cell's item or trap off the cell and the list, and destroys its chip. Harmless when there is none.
    void RemoveItem(Pos pos);
    void RemoveTrap(Pos pos);

    // Generated floors

    // Throws when the definition is too small for the generator that its pattern picks.
    void MapCreate(int nFloorNo, const DungeonData::FloorInf& flrInf, const Objects& arrDungeonObj);
    // Throws, naming the floor, when no generator that the band's pattern may pick can build it.
    static void CheckBuildable(int nFloorNo, const DungeonData::FloorInf& flrInf);
    // How many columns and rows of rooms a grid floor of this width gets.
    static int GridDivisions(int width, int wanted) { return width / wanted < C_RECT_MIN ? wanted - 1 : wanted; }

    // The templates of one kind that may appear on this floor.
    Objects CreatePopRate(const Objects& arrTarget, int nObjDiv) const;
    // Up to nObjectNum placed copies, drawn by weight, inside the area. The caller lists them.
    Objects CreateDungeonObject(const Objects& arrTarget, int nObjectNum, int startX, int startY, int width,
                                int height) const;
    // addArray holds what the same batch has placed so far.
    bool ObjectSetCheck(Pos targetPos, int nObjDiv, const Objects& addArray) const;
    // During play: up to nNum of the run's enemies for this floor come to life in the area, at the floor's level,
    // each where no one stands yet.
    void SummonEnemies(int nNum, int startX, int startY, int width, int height);

    // Fixed floors

    // From the rows of a hand-made map, whose cells name the templates by id.
    MapData(int nFloorNo, const List<std::string>& arrData, const Objects& arrObject);
    // The copy of a fixed floor on which a run plays.
    Ref<MapData> Clone() const;
    // A debugging aid: writes the cell codes to a file in the data folder.
    static void CrateMapdataFile(const Grid& mapdata, const std::string& strFilePath);

    // Walls

    // Floor that touches void becomes wall.
    void CreateWall();
    // The same for floors whose corridors may run side by side.
    void CreateWall_new();
    // Void that touches floor becomes a block.
    void CreateWall_Cell();

    int m_nFloorNo = 0;
    Grid m_MapData;
    Objects m_EnemyArray;
    List<Ref<FriendData>> m_FriendArray;
    Objects m_TrapArray; // the stairs among them
    Objects m_ItemArray;
    // These two are absent, and the size is 0, on a fixed floor.
    std::optional<List<Ref<DungeonRect>>> m_arrRect;
    std::optional<List<Ref<Border>>> m_arrBorder;
    int m_mapHeight = 0;
    int m_mapWidth = 0;
    int m_roomNum = 0;
    Pos m_InitPos; // where the player starts

private:
    using FloorInf = DungeonData::FloorInf;

    // Void outside the grid.
    int CodeAt(int x, int y) const { return Contains({x, y}) ? Cell({x, y}).m_CellNo : C_CELL_NULL; }
    void CarveRoom(const DungeonRect& room);
    void SetRoadCell(Pos targetPos);

    // Floors cut into rectangles, whose rooms are joined along the cuts
    void CreateNormalMap(const FloorInf& flrInf, const Objects& arrDungeonObj);
    void Create2RoadMap(const FloorInf& flrInf, const Objects& arrDungeonObj);
    void SplitIntoRooms(int roomCount);
    int CreateBorder(Ref<DungeonRect> rect, int nBorderDir, int nBorderNum);
    void CreateMainRoad();
    void CreateMainRoad_Test();
    void CrateRoadArea();

    // Floors laid out on a regular grid
    void CreateCellMap(const FloorInf& flrInf, const Objects& arrDungeonObj, int room_num, int nDivCnt);
    void CreateCellMap_Loop(const FloorInf& flrInf, const Objects& arrDungeonObj, int nDivCnt);
    void CreateBigMap(const FloorInf& flrInf, const Objects& arrDungeonObj);
    void CreateRoomToRoomRoad(const DungeonRect& rect1, const DungeonRect& rect2);
    static Pos GetRondomPos(int dir, const DungeonRect& rect);

    void SetCarbNo(int row, int col);

    // Every generator ends with this: the start, the objects and the stairs.
    void Populate(const FloorInf& flrInf, const Objects& templates, int extraItems = 0);
};
