#include "core/adventure_data.h"
#include "core/game_main.h"
#include "play/game_button.h"
#include "support/game_test.h"

#include <filesystem>

namespace {

constexpr int kFirstDungeon = 0;

using DungeonMenu = GameTest;

TEST_F(DungeonMenu, NewGameEntersTheFirstDungeonByTaps)
{
    StartNewGame();
    // The list grows upwards, and opens on its first entry without a scroll.
    EXPECT_TRUE(ReachablePoint(*scene::Require("DungeonMenuButton_000")));
    EXPECT_EQ(PlayJourney("enter-tutorial.txt"), "はじまりの洞穴\n"
                                                 "はじまりの洞穴\n"
                                                 "歩き方\n"
                                                 "戦い方\n"
                                                 "アイテムと階段\n");
    EXPECT_EQ(GameMain::m_gameMode, GameMain::C_MODE_DUNGEON);
    ASSERT_TRUE(GameMain::m_AdvInf);
    EXPECT_EQ(GameMain::m_AdvInf->m_nDungeonId, kFirstDungeon);
    EXPECT_TRUE(GameMain::m_GameDispObject);
    EXPECT_FALSE(GameButton::m_KeyStopFlg);
    EXPECT_FALSE(GameMain::m_MessageObject->IsActive());
    EXPECT_TRUE(std::filesystem::exists(DataFolder() / "temp.dat"));

    Restart();
    EXPECT_EQ(GameMain::m_gameMode, GameMain::C_MODE_DUNGEON);
    EXPECT_EQ(GameMain::m_AdvInf->m_nDungeonId, kFirstDungeon);
}

} // namespace
