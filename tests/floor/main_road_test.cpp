/*
 * Plays one short floor from a fight to the stairs, then builds every floor of each dungeon in the
 * master list. The first test depends on its order: the enemy has to be gone before the walk,
 * since it stands on the only way to the item, the trap and the stairs.
 */
#include "support/dungeon_test.h"
#include "units/buff_data.h"

namespace {

using MainRoad = DungeonTest;

TEST_F(MainRoad, AFightAnItemATrapAndTheStairs)
{
    StartRun({"########", //
              "#@.eit>#", //
              "########"});
    SetHp(Player(), 100);
    AddEnemy(At('e'));
    const Ref<ItemData> herb = AddItem(At('i'), 0);
    AddTrap(At('t'), TrapData::C_TRAP_POISON);

    for (int turn = 0; turn < 20 && !Map()->m_EnemyArray.Empty(); ++turn)
        Attack();
    EXPECT_TRUE(Map()->m_EnemyArray.Empty());
    EXPECT_GT(Player()->m_clsBaseStatus->m_lExp, 0);

    // The steps cross the plain cell, e, i and t, and the fifth ends on the stairs, which brings
    // up the prompt answered below.
    for (int i = 0; i < 5; ++i)
        Step(kRight);
    EXPECT_TRUE(Bag().Contains(herb));
    EXPECT_TRUE(Player()->CheckBuff(BuffData::C_DIV_POISON));

    Tap("StairsMessage/Yes");
    FinishTurn();
    EXPECT_EQ(GameMain::m_AdvInf->m_nNowFloor, 2);
}

TEST_F(MainRoad, EveryFloorOfEveryDungeonCanBeBuilt)
{
    StartNewGame();
    for (const Ref<DungeonData>& dungeon : GameMain::m_DungeonMaster) {
        SCOPED_TRACE(dungeon->m_nDungeonId);
        const auto run = GameMain::m_AdvInf = MakeRef<AdventureData>(dungeon->m_nDungeonId);
        // CreateFloor has to move m_nNowFloor on by itself, or this loop would not end.
        while (run->m_nNowFloor < run->m_NowDungeonData->LastFloor()) {
            run->CreateFloor();
            EXPECT_TRUE(Map()->IsFloor(Map()->m_InitPos)) << "floor " << run->m_nNowFloor;
        }
    }
}

} // namespace
