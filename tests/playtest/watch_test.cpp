#include "playtest/watch.h"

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

} // namespace
