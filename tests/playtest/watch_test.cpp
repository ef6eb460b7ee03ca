#include "playtest/watch.h"

#include "core/popups.h"
#include "play/game_disp.h"
#include "support/dungeon_test.h"

namespace {

class WatchTest : public DungeonTest {
protected:
    WatchTest()
    {
        StartRun({"#######", "#@.a.>#", "#######"});
        AddDummy(At('a'));
    }

    // The number of frames of the real game that the watch has seen.
    int Watched(Watch& watch, int frames)
    {
        afterFrame = [&watch] { watch.Frame(); };
        Wait(frames);
        afterFrame = nullptr;
        return watch.Frames();
    }
};

TEST_F(WatchTest, AQuietFloorIsWhole)
{
    Watch watch(DataFolder());
    EXPECT_EQ(Watched(watch, 30), 30);
    EXPECT_EQ(watch.Errors(), 0);
    EXPECT_EQ(watch.Stuck(), 0);
}

TEST_F(WatchTest, AUnitThatLeftItsCellIsAnError)
{
    Watch watch(DataFolder());
    Player()->m_clsPos = At('a').Add(1, 0);
    Watched(watch, 1);
    EXPECT_GE(watch.Errors(), 1);
    Player()->m_clsPos = At('@');
}

TEST_F(WatchTest, ACycleThatNeverEndsIsStuck)
{
    Watch watch(DataFolder());
    // Frames in which the player waits for the others, and nothing asks anything.
    for (int frame = 0; frame < Watch::kStuckFrames + 1; ++frame) {
        GameDisp::m_EnemyTurn = true;
        watch.Frame();
    }
    GameDisp::m_EnemyTurn = false;
    EXPECT_EQ(watch.Stuck(), 1);
}

// The fatal blow, the slow fall and what comes of it, the death dialog or a revival, are no stall.
TEST_F(WatchTest, AFallIsNoStall)
{
    constexpr int kRevivalItem = 600;
    for (const bool revives : {false, true}) {
        StartRun({"#####", "#@a.#", "#####"});
        const Ref<UnitData> foe = AddDummy(At('a'));
        SetHp(Player(), 1);
        if (revives)
            GiveItem(kRevivalItem);
        Watch watch(DataFolder());
        foe->MotionSet(UnitData::C_MTN_ATTACK, foe->Chip(), Player()->m_clsPos, UnitData::kNoSkill, 4, true);
        GameDisp::ChangeTurn();
        Watched(watch, Watch::kStuckFrames + 1);
        ASSERT_TRUE(Logged("は倒れた")) << Log();
        EXPECT_EQ(Hp(Player()), revives ? 1 : 0);
        EXPECT_EQ(Shown("DeathMessage"), !revives);
        EXPECT_EQ(watch.Stuck(), 0) << (revives ? "revived" : "dead");
    }
}

// Frames in which the player lies fallen and the game never goes on to the death; a question put before the
// fall holds the death back for as long as it waits, and that is no stall.
TEST_F(WatchTest, APlayerWhoLiesFallenTooLongIsStuck)
{
    for (const bool asked : {false, true}) {
        StartRun({"#####", "#@.>#", "#####"});
        if (asked)
            popups::Open("Prefab/StairsMessage", "StairsMessage");
        Player()->m_clsRealStatus->m_nNowHp = 0;
        Watch watch(DataFolder());
        for (int frame = 0; frame < Watch::kLongestFall; ++frame)
            watch.Frame();
        EXPECT_EQ(watch.Stuck(), 0) << "a fall's time";
        watch.Frame();
        EXPECT_EQ(watch.Stuck(), asked ? 0 : 1) << (asked ? "asked" : "not asked");
    }
}

} // namespace
