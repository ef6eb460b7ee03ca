/*
 * Plays two whole runs of the first dungeon, from a new game back to the town, by replaying
 * recorded taps. Each test replays the way in and then one ending, and compares the text the
 * second replay returns as a whole, so a changed, lost or reordered line fails it. The state left
 * behind is checked afterwards: progress, end reason, and that the temporary save is gone.
 */
#include "core/adventure_data.h"
#include "core/clear_data.h"
#include "core/game_main.h"
#include "core/player_data.h"
#include "core/save_class.h"
#include "core/status.h"
#include "support/game_test.h"
#include "units/unit_data.h"

namespace {

using Journey = GameTest;

TEST_F(Journey, AFirstRunPlayedAndGivenUpByTaps)
{
    StartNewGame();
    PlayJourney("enter-tutorial.txt");
    const std::string sword = "<color=#FFFF00>木の剣</color>を拾いました\n";
    const std::string rest = "<color=#00FFFF>アカリ</color>は休憩して体力を回復した\n";
    const std::string strike = "<color=#00FFFF>アカリ</color>の攻撃\n";
    EXPECT_EQ(PlayJourney("tutorial-surrender.txt"),
              sword + "\n\n" + rest + strike + sword + "\n\n" + "<color=#FF0000>矢、弾が持ち物にありません</color>\n" +
                  rest + strike + sword + "\n\n" + "木の剣\n" + "0/3\n" + "4\n" + "なし\n");

    EXPECT_EQ(GameMain::m_gameMode, GameMain::C_MODE_MENU);
    EXPECT_TRUE(GameMain::m_PlayerData->m_BagItemArray.Empty());
    EXPECT_EQ(host.urls.Count(), 1);
    EXPECT_FALSE(SaveClass::Exists(SaveClass::kTempFile));
    EXPECT_EQ(ClearData::GetFromMaster(0)->clsLastData->m_nEndReason, ClearData::C_END_SURRENDER);
    // With no temporary save left to resume, a restarted game has to come up in the menu, not in
    // the dungeon.
    Restart();
    EXPECT_EQ(GameMain::m_gameMode, GameMain::C_MODE_MENU);
}

TEST_F(Journey, TheFirstDungeonClearedByTaps)
{
    StartNewGame();
    PlayJourney("enter-tutorial.txt");
    // The slimes on the way were fought: the adventurer came back at level 5, and the job grew.
    EXPECT_EQ(PlayJourney("tutorial-clear.txt"), "3/3\n5\n職業レベルアップ\n");
    EXPECT_EQ(GameMain::m_PlayerData->m_Progress, 1);
    EXPECT_TRUE(GameMain::m_PlayerData->m_LegendRecord->Contains(0));
    EXPECT_EQ(ClearData::GetFromMaster(0)->clsLastData->m_nEndReason, ClearData::C_END_CLEAR);
    EXPECT_FALSE(SaveClass::Exists(SaveClass::kTempFile));
}

} // namespace
