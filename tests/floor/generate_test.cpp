/*
 * Builds floors from made-up definitions and checks that they can be played, repeat for a seed and
 * match known pictures. Build seeds the game's shared random generator and then runs MapCreate
 * with the fixture's templates. Picture and Describe turn a map into text for comparison, and
 * Drawn turns a picture back into cells for testing the walls by themselves. The two Fault
 * functions return a text that names the first problem found, or an empty one, which lets a single
 * comparison cover a whole map.
 */
#include "core/master_row.h"
#include "engine/base/files.h"
#include "support/dungeon_test.h"

#include <fmt/format.h>
#include <set>

namespace {

using Objects = MapData::Objects;

class Generate : public DungeonTest {
protected:
    void SetUp() override
    {
        StartNewGame();
        m_templates = {Template({"EN", "1", "1", "1", "9", "10", "1", "0"}), Template({"TR", "2", "4", "1", "9", "10"}),
                       Template({"IT", "3", "0", "1", "9", "10"})};
    }

    static Ref<DungeonObject> Template(const MasterRow& row) { return MakeRef<DungeonObject>(row); }

    static DungeonData::FloorInf Floor(int pattern, int width, int height)
    {
        DungeonData::FloorInf floor;
        floor.m_MapPattern = pattern;
        floor.m_MapWidth = width;
        floor.m_MapHeight = height;
        floor.m_RoomNum = 7;
        floor.m_EnemeyNum = floor.m_TrapNum = floor.m_ItemNum = 3;
        return floor;
    }

    Ref<MapData> Build(const DungeonData::FloorInf& floor, int seed) const
    {
        // The generator is shared by the whole game, so it has to be set right before MapCreate; a
        // draw in between would give another floor.
        GameMain::rnd = Random(seed);
        const auto map = MakeRef<MapData>();
        map->MapCreate(1, floor, m_templates);
        return map;
    }

    Objects m_templates;
};

// One letter for each code from A for 1 up, '.' for floor and ' ' for void.
List<std::string> Picture(const MapData& map)
{
    List<std::string> rows;
    for (const List<MapData::CellData>& row : map.m_MapData) {
        rows.Add("");
        // Code 1 becomes A, 2 becomes B and so on; codes that are not positive are split into
        // floor and void.
        for (const MapData::CellData& cell : row)
            rows.Last() += cell.m_CellNo > 0 ? char('A' + cell.m_CellNo - 1) : cell.IsFloor() ? '.' : ' ';
    }
    return rows;
}

// The other way round, for a floor that is still being built.
MapData Drawn(const List<std::string>& picture)
{
    MapData map;
    for (const std::string& line : picture) {
        map.m_MapData.Add({});
        for (const char c : line) {
            const int code = c == '.' ? MapData::C_CELL_ROOM : c == ' ' ? MapData::C_CELL_NULL : c - 'A' + 1;
            // The counts are taken before the cell is added: the row's length is the new x, and
            // the last row's index is y.
            map.m_MapData.Last().Add(
                MapData::CellData({map.m_MapData.Last().Count(), map.m_MapData.Count() - 1}, code));
        }
    }
    return map;
}

std::string Describe(const MapData& map)
{
    std::string text;
    for (const std::string& row : Picture(map))
        text += row + '\n';
    text += fmt::format("{},{}", map.m_InitPos.pX, map.m_InitPos.pY);
    for (const Objects* objects : {&map.m_EnemyArray, &map.m_TrapArray, &map.m_ItemArray})
        for (const Ref<DungeonObject>& object : *objects)
            text += fmt::format(" {},{}", object->m_Pos.pX, object->m_Pos.pY);
    return text;
}

// Without cutting corners.
int CellsReached(const MapData& map, Pos start)
{
    Array<bool> seen(map.m_mapWidth * map.m_mapHeight);
    List<Pos> reached;
    const auto reach = [&](Pos pos) {
        // std::exchange marks a cell in the same step as it tests it, so a cell joins the list at
        // most once however many neighbours lead to it.
        if (map.IsFloor(pos) && !std::exchange(seen[pos.pY * map.m_mapWidth + pos.pX], true))
            reached.Add(pos);
    };
    reach(start);
    // reach adds to the list that is being walked, and the loop has to visit those cells too; the
    // search ends when no new neighbour turns up.
    for (Pos pos : reached)
        for (int direction = 0; direction < 4; ++direction)
            reach(pos.GetToPos(direction));
    return reached.Count();
}

std::string FaultOfLayout(const MapData& map)
{
    int floorCells = 0;
    for (const List<MapData::CellData>& row : map.m_MapData)
        for (const MapData::CellData& cell : row) {
            if (cell.m_CellNo < MapData::C_CELL_NULL || cell.m_CellNo > MapData::C_WALL_BLOCK)
                return "a code without a chip";
            if (cell.IsFloor() && !map.CheckCellNo(cell.m_Pos.pX, cell.m_Pos.pY, MapData::C_CELL_ROOM))
                return "floor on the rim";
            floorCells += cell.IsFloor();
        }
    return CellsReached(map, map.m_InitPos) == floorCells ? "" : "floor that the start does not reach";
}

std::string FaultOfPlacement(const MapData& map)
{
    for (const Objects* objects : {&map.m_EnemyArray, &map.m_TrapArray, &map.m_ItemArray}) {
        // A new set for each kind: an enemy may stand on an item, but two items may not share a
        // cell.
        std::set<std::pair<int, int>> taken;
        for (const Ref<DungeonObject>& object : *objects) {
            const Pos pos = object->m_Pos;
            if (!map.IsFloor(pos) || !map.CheckInRoom(pos) || pos == map.m_InitPos)
                return "an object outside the rooms or on the start";
            if (!taken.insert({pos.pX, pos.pY}).second)
                return "two of a kind on one cell";
            if (object->Enemy() && Pos::GetDistance(pos, map.m_InitPos) <= 2)
                return "an enemy beside the start";
            for (int direction = 0; direction < 4; ++direction)
                if (map.Cell(pos.GetToPos(direction)).m_Entrance)
                    return "an object beside a doorway";
        }
    }
    // The stairs must be the last trap. Last needs a trap to exist, so this check is for floors
    // that were built with traps.
    return map.m_TrapArray.Last()->Trap()->m_TrapId == TrapData::C_TRAP_STAIRS ? "" : "no stairs";
}

struct Size {
    int pattern;
    int width;
    int height;
};
// A later test takes one row off each of these and expects a refusal, so each height is the least
// for its width. Patterns 3, 8 and 11 appear twice, because a wider floor of theirs also has to be
// taller.
const List<Size> kLeastSizes{{1, 19, 19},  {2, 19, 19},  {3, 16, 16},  {3, 27, 24},  {4, 16, 16},
                             {5, 16, 16},  {7, 24, 24},  {8, 24, 24},  {8, 36, 32},  {10, 24, 24},
                             {11, 19, 19}, {11, 27, 24}, {12, 24, 24}, {13, 24, 24}, {14, 24, 24}};

TEST_F(Generate, EveryFloorIsOneAreaWithItsThingsInRooms)
{
    List<Size> sizes = kLeastSizes;
    for (int pattern = 1; pattern <= 8; ++pattern)
        sizes.AddAll({{pattern, 41, 33}, {pattern, 60, 60}});

    for (const Size& size : sizes)
        for (int seed = 0; seed < 40; ++seed) {
            const Ref<MapData> map = Build(Floor(size.pattern, size.width, size.height), seed);
            ASSERT_EQ(FaultOfLayout(*map) + FaultOfPlacement(*map), "")
                << "pattern " << size.pattern << ", seed " << seed << "\n"
                << Describe(*map);
        }
}

// A checkpoint holds only the seed. If one of these sums changes, saved runs resume on other floors.
TEST_F(Generate, ASeedAlwaysGivesTheSameFloor)
{
    m_templates.RemoveAt(2); // an item's own rolls are not the floor's
    const List<std::uint32_t> sums{0xb9e3f2ee, 0xed37e906, 0x9cdead4b, 0xc496fb81,
                                   0xcbd227ff, 0xe5ef0b51, 0x36e52311, 0xabbb2c99};
    for (int pattern = 1; pattern <= sums.Count(); ++pattern) {
        std::uint32_t sum = 0;
        // The floors range from 26 by 60 to 75 by 36. Their descriptions run character by
        // character into one sum, where unsigned arithmetic wraps, so that a moved wall or object
        // should change it.
        for (int seed = 0; seed < 50; ++seed)
            for (char c : Describe(*Build(Floor(pattern, 26 + seed, 60 - seed / 2), seed)))
                sum = sum * 31 + std::uint32_t(c);
        EXPECT_EQ(sum, sums[pattern - 1]) << "pattern " << pattern;
    }
}

TEST_F(Generate, RefusesADefinitionThatCannotBeBuilt)
{
    for (const Size& size : kLeastSizes)
        EXPECT_THROW(Build(Floor(size.pattern, size.width, size.height - 1), 0), std::runtime_error) << size.pattern;
    EXPECT_THROW(Build(Floor(1, 18, 40), 0), std::runtime_error);
    EXPECT_THROW(Build(Floor(6, 3, 3), 0), std::runtime_error) << "the start takes the only cell";

    DungeonData::FloorInf roomless = Floor(3, 40, 40);
    roomless.m_RoomNum = 0;
    EXPECT_THROW(Build(roomless, 0), std::runtime_error);

    EXPECT_TRUE(Build(Floor(9, 20, 20), 0)->m_TrapArray.Empty()) << "names no generator, and builds nothing";
}

TEST_F(Generate, EachGeneratorLaysOutItsRooms)
{
    struct Case {
        int pattern;
        int width;
        int height;
        int roomNum;
        int rooms;
        int cellWidth; // of the grid floors
    };
    // In the grid patterns the cells follow from the size: 40 / 3 gives 13, and 26 / 13 leaves two
    // columns. Pattern 8 at 40 by 32 has four columns and three rows, so 12 rooms although only 1
    // is asked for. A cell width of 0 skips that check for patterns 1 and 2.
    for (const Case& c : {Case{1, 40, 40, 1, 2, 0}, // the first cut is always made
                          {2, 40, 40, 0, 2, 0},
                          {3, 40, 40, 4, 4, 13},
                          {3, 26, 40, 7, 4, 13}, // too narrow for three columns
                          {4, 20, 20, 1, 4, 10},
                          {5, 40, 40, 1, 9, 13},
                          {6, 20, 15, 1, 1, 20},
                          {7, 30, 30, 1, 8, 10},
                          {8, 30, 30, 1, 9, 10},
                          {8, 40, 32, 1, 12, 10}}) {
        DungeonData::FloorInf floor = Floor(c.pattern, c.width, c.height);
        floor.m_RoomNum = c.roomNum;
        const Ref<MapData> map = Build(floor, 3);
        SCOPED_TRACE(c.pattern);
        ASSERT_EQ(map->m_arrRect->Count(), c.rooms);
        for (const Ref<MapData::DungeonRect>& rect : *map->m_arrRect) {
            const MapData::DungeonRect& room = *rect->room;
            if (c.cellWidth > 0) {
                EXPECT_EQ(rect->width, c.cellWidth);
            }
            // Pattern 6 is one room that fills the floor up to its walls: 15 rows less two leave
            // 13.
            EXPECT_GE(std::min(room.width, room.height), c.pattern == 6 ? 13 : MapData::C_ROOM_MIN);
            EXPECT_TRUE(room.pX >= rect->pX + 1 && room.pX + room.width <= rect->pX + rect->width - 1);
        }
    }
}

// A corridor one cell wide is capped beyond its ends; where it meets a room, the room's wall opens.
TEST_F(Generate, TheWallsOfAFloorWithSideBySideCorridorsAreShapedCellByCell)
{
    // In the pictures A stands above floor, B to its left, D to its right and H below it; C, E and
    // J appear at corners. Floor on the drawn room's edge mostly turns into wall, but (6, 3),
    // where the upper corridor enters, stays open. The void at (4, 9), below the end of the lower
    // corridor, becomes H.
    MapData map = Drawn({"            ", //
                         "            ", //
                         "  .....AAA  ", //
                         "  ........  ", //
                         "  .....HHH  ", //
                         "  .....     ", //
                         "  .....     ", //
                         "   B.D      ", //
                         "   B.D      ", //
                         "            "});
    map.CreateWall_new();
    EXPECT_EQ(Picture(map), (List<std::string>{"            ", //
                                               "            ", //
                                               "   AAAAAA   ", //
                                               "  B......D  ", //
                                               "  B...CHH   ", //
                                               "  B...D     ", //
                                               "  B..C      ", //
                                               "   E.D      ", //
                                               "   B.D      ", //
                                               "    H       "}));
}

TEST_F(Generate, OnAFullFloorTheStairsReplaceTheLastTrap)
{
    DungeonData::FloorInf floor = Floor(6, 5, 5); // nine cells, one of them the start
    floor.m_TrapNum = 0;
    floor.m_MapOption = 3;
    const Ref<MapData> map = Build(floor, 1);

    // Option 3 fills the eight free cells with traps although the number asked for is 0. The last
    // then gives way to the stairs, while index 6 still holds a pit.
    ASSERT_EQ(map->m_TrapArray.Count(), 8);
    EXPECT_EQ(FaultOfPlacement(*map), "");
    EXPECT_EQ(map->m_TrapArray[6]->Trap()->m_TrapId, TrapData::C_TRAP_FALL);
    EXPECT_TRUE(map->m_ItemArray.Empty()) << "items keep off traps";
}

TEST_F(Generate, ABigRoomHasThreeMoreItemsAndTheOptionElevenVisibleTraps)
{
    DungeonData::FloorInf floor = Floor(6, 20, 15);
    floor.m_MapOption = 2;
    const Ref<MapData> map = Build(floor, 1);

    EXPECT_EQ(map->m_ItemArray.Count(), 6);
    EXPECT_EQ(map->m_TrapArray.CountIf([](const Ref<DungeonObject>& object) {
        return object->Trap()->m_TrapId == TrapData::C_TRAP_BIRNING && object->Trap()->m_DispFlg;
    }),
              11);
}

TEST_F(Generate, DrawsTheFloorsTemplatesByWeightWithOneMoreForTheFirst)
{
    const Ref<MapData> map = Build(Floor(6, 40, 40), 1);
    // The weights are 0, 0 and 5 for the three that fit floor 1; the fourth is for floors 2 to 9.
    // The first gets one extra, so it is drawn in 1 of 6 cases, about 100 of 600, and the second
    // not at all.
    const Objects candidates =
        map->CreatePopRate({Template({"TR", "0", "1", "1", "1", "0"}), Template({"TR", "1", "1", "1", "1", "0"}),
                            Template({"TR", "2", "1", "1", "1", "5"}), Template({"TR", "3", "1", "2", "9", "50"})},
                           DungeonObject::C_OBJ_DIV_TRAP);
    Array<int> counts(4);
    for (const Ref<DungeonObject>& object : map->CreateDungeonObject(candidates, 600, 0, 0, 40, 40))
        ++counts[object->m_ObjectId];

    EXPECT_NEAR(counts[0], 100, 30);
    EXPECT_EQ(counts[0] + counts[2], 600);
}

TEST_F(Generate, AFixedFloorWallsItsOutlineAndEachRunPlaysACopy)
{
    m_templates.Add(Template({"IT", "1", "0"}));
    // The 1 at (3, 1) matches an enemy and the item added above and places both, the 2 at (1, 3)
    // gives a trap, and -9999 at (6, 3) the start. The 77 matches no template and leaves plain
    // floor. Empty fields are void and bring each row to eight cells.
    const MapData fixed(3,
                        {"0;0;0;0;0;;;", "0;9999;0;1;0;;;", "0;0;0;0;0;0;0;0", "0;2;0;0;0;0;-9999;0",
                         "0;0;77;0;0;0;0;0", "0;0;0;0;0;;;"},
                        m_templates);
    EXPECT_EQ(Describe(fixed), " AAA    \n"
                               "B...J   \n"
                               "B....JA \n"
                               "B......D\n"
                               "B....CH \n"
                               " HHH    \n"
                               "6,3 3,1 1,1 1,3 3,1");

    const Ref<MapData> copy = fixed.Clone();
    EXPECT_EQ(Describe(*copy), Describe(fixed));
    // The copy has to own its units, traps and items, or one run would change the floor for the
    // next.
    EXPECT_NE(copy->m_EnemyArray[0]->Enemy()->m_EnemeyUnit, fixed.m_EnemyArray[0]->Enemy()->m_EnemeyUnit);
    EXPECT_NE(copy->m_TrapArray[1]->Trap(), fixed.m_TrapArray[1]->Trap());
    EXPECT_NE(copy->m_ItemArray[0]->Item(), fixed.m_ItemArray[0]->Item());
    EXPECT_TRUE(copy->Cell({7, 0}).m_MapDisp);
    EXPECT_TRUE(copy->CheckWithRoom(Player(), MakeRef<UnitData>()));

    MapData::CrateMapdataFile(copy->m_MapData, "floor.txt");
    // The last row is written as codes with tabs between them: H is 8 and void is -1.
    EXPECT_TRUE(files::Read(files::DataFolder() / "floor.txt").ends_with("-1\n-1\t8\t8\t8\t-1\t-1\t-1\t-1\n"));
}

TEST_F(Generate, RefusesBrokenRows)
{
    // Compared with the templates in SetUp, the first row lacks its last column; two others use
    // 99999 where an id belongs, and the last ends in a letter.
    for (const char* row : {"EN\t1\t1\t1\t9\t10\t1", "EN\t1\t99999\t1\t9\t10\t1\t0", "TR\t1\t18", "IT\t1\t99999",
                            "IT\t1\t0\t1\t9\t10\t1\t\tx"})
        EXPECT_ANY_THROW(Template(MasterRow(std::string_view(row)))) << row;
    EXPECT_ANY_THROW(MapData(1, {"0;x;0"}, {}));
}

} // namespace
