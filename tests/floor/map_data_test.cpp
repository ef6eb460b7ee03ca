/*
 * Checks the floor grid: lookups beyond its edges, the cells a step reveals and the place where a
 * dropped item lands. Each test draws a small map of its own, with x growing to the right and y
 * downwards from the top-left character, so the coordinates can be read off the strings.
 */
#include "support/dungeon_test.h"
#include "units/buff_data.h"

namespace {

using FloorCells = DungeonTest;

TEST_F(FloorCells, LookUpsAnswerNothingOutsideTheGrid)
{
    StartRun({"###", "#@#", "#.#", "###"});
    for (Pos outside : {Pos(-1, 1), Pos(3, 1), Pos(1, -1), Pos(1, 4)}) {
        EXPECT_FALSE(Map()->GetCellData(outside));
        EXPECT_FALSE(Map()->GetCellUnitData(outside));
        EXPECT_FALSE(Map()->GetCellUnitObject(outside));
        EXPECT_FALSE(DungeonObject::CheckUnitSet(outside));
    }
    EXPECT_EQ(Map()->GetCellData({1, 1})->m_UnitData, Player());
    // The player holds (1, 1), and (1, 2) is the one other floor cell.
    EXPECT_EQ(DungeonObject::CheckUnitSet({1, 1}), Pos(1, 2));
}

TEST_F(FloorCells, ARoomIsRevealedWholeAndACorridorCellByCell)
{
    StartRun({"#########", //
              "#.@,,,.a#", //
              "#..###..#", //
              "#########"});
    const auto shown = [](int x, int y) { return Map()->Cell({x, y}).m_MapDisp; };
    const Ref<UnitData> other = AddDummy(At('a'));
    // The walls around the room are shown with it, down to the corner (0, 3), and so is the
    // corridor's first cell, (3, 1).
    EXPECT_TRUE(shown(0, 3) && shown(3, 1));
    EXPECT_FALSE(shown(4, 1));

    Step(kRight);
    EXPECT_TRUE(shown(4, 1) && Map()->Cell({3, 1}).m_CheckFlg);
    EXPECT_FALSE(shown(4, 0) || shown(5, 1));
    EXPECT_FALSE(Map()->CheckWithRoom(Player(), Player())) << "a corridor is no room";

    Player()->SetBuff(nullptr, "飛行", BuffData::C_DIV_FLY_LONG, nullptr, 10, 0);
    // From (3, 1) this reaches (6, 1), the edge of the right-hand room, which is then revealed up
    // to its far wall.
    for (int i = 0; i < 3; ++i)
        Step(kRight);
    EXPECT_TRUE(shown(8, 0));
    EXPECT_FALSE(Map()->Cell({4, 1}).m_CheckFlg) << "flown over";
    EXPECT_TRUE(Map()->CheckWithRoom(Player(), other));
}

TEST_F(FloorCells, DroppedItemsAvoidItemsAndTrapsButNotUnitsOrWallsBetween)
{
    StartRun({"######", //
              "#t@#a#", //
              "######"});
    AddTrap(At('t'), TrapData::C_TRAP_WARP);
    const auto drop = [&] { return DungeonObject::CreateItemObject(At('@'), ItemData::Create(0, false)); };

    EXPECT_TRUE(drop());
    EXPECT_TRUE(Map()->Cell(At('@')).m_Item);
    // The first item lies under the player, t has a trap and the rest is wall, so the second lands
    // on a, two cells off. That fills the map, and the third is refused without being counted.
    EXPECT_TRUE(drop());
    EXPECT_TRUE(Map()->Cell(At('a')).m_ItemObject);
    EXPECT_FALSE(drop());
    EXPECT_EQ(Map()->m_ItemArray.Count(), 2);
}

} // namespace
