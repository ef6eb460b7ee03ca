/*
 * Changes settings through the pages of the "other" tab and checks them at three places: the
 * widgets, the OptionData behind them and, after Restart, what was saved. The fixture fixes the
 * tab, so a test opens a page by its row alone. Buttons of a choice show the current one by being
 * switched off, which is how the tests read the selection. In town a new speed is only stored,
 * while in a run speed and grid take effect at once.
 */
#include "town_test.h"

#include "core/option_data.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

namespace {

// The order is that of the rows on the base page, counted from 0, since the value goes straight
// into the row's button name: kCreditRow taps the row ending in "_002".
enum Row { kOptionRow, kHudRow, kCreditRow, kLicenceRow };

class OtherMenu : public TownTest {
protected:
    // Hides the two-argument Open of the base class, so the call inside has to name TownTest.
    void Open(Row row) { TownTest::Open(GameMain::C_MENU_DISP_OTH, row); }
    // Follows m_OptionData anew on each call, so a check after Restart reads the options in place
    // then and not those from before.
    static OptionData& Options() { return *GameMain::m_OptionData; }
    // Sets the value directly instead of dragging, and does not wait. A caller that reads a label
    // afterwards has to Wait first.
    static void Slide(const std::string& row, float value)
    {
        scene::Require(row + "/Slider")->Get<Slider>()->SetValue(value);
    }
};

TEST_F(OtherMenu, TheOptionsShowWhatIsStoredAndSaveEachChange)
{
    StartNewGame();
    Open(kOptionRow);
    EXPECT_EQ(TextOf("SoundPanel/BGM/Value"), "50%");
    EXPECT_EQ(TextOf("OptEnemyLevel/LevelValue"), "+0");
    // The button that is off marks the stored choice, so a new game starts with the first speed.
    EXPECT_FALSE(IsOn("SpeedButton_1"));
    EXPECT_TRUE(IsOn("SpeedButton_3"));
    EXPECT_FALSE(IsOn("GetButton"));
    EXPECT_FALSE(IsOn("GridButton_1"));

    const int steps = UnitData::m_MoveFrame;
    Press("SpeedButton_3");
    EXPECT_EQ(UnitData::m_MoveFrame, steps); // in town it is only stored
    Press("NonButton");
    Press("GridButton_2");
    Slide("SoundPanel/BGM", 0.8f);
    Slide("OptEnemyLevel", 12);
    Wait();
    EXPECT_EQ(TextOf("SoundPanel/BGM/Value"), "80%");
    EXPECT_EQ(TextOf("OptEnemyLevel/LevelValue"), "+12");
    EXPECT_FALSE(IsOn("SpeedButton_3"));
    EXPECT_TRUE(IsOn("SpeedButton_1"));

    Restart();
    // Buttons count from 1 and stored values from 0: SpeedButton_3 is kept as 2, and GridButton_2
    // below as 1.
    EXPECT_EQ(Options().m_SpeedNo, 2);
    EXPECT_EQ(Options().m_ItemOnMotion, OptionData::C_ITEM_NON);
    EXPECT_EQ(Options().m_GridDisp, 1);
    EXPECT_FLOAT_EQ(Options().m_BGM_Volume, 0.8f);
    EXPECT_EQ(Options().m_EnemyLevel, 12);
}

TEST_F(OtherMenu, TheHudPageShowsAndLocksThePanels)
{
    StartNewGame();
    Open(kHudRow);
    EXPECT_FALSE(Shown("UISettingPanel/Card"));
    const Handle<Toggle> lock = scene::Require("MoveStopText/Toggle")->Get<Toggle>();
    const Handle<Toggle> map = scene::Require("UISettingPanel/Map/Toggle")->Get<Toggle>();
    EXPECT_FALSE(lock->IsOn());
    EXPECT_TRUE(map->IsOn());
    Press("MoveStopText/Toggle");
    Press("UISettingPanel/Map/Toggle");
    // The flag runs opposite to the toggle: the lock was off before the tap, and with it on
    // m_UIStop is false.
    EXPECT_FALSE(Options().m_UIStop);

    // The card panel's row depends on this job. The page is already open and must show the row
    // without being opened again.
    Unlock(Job::C_BTN_JOB_DUEL);
    Wait();
    EXPECT_TRUE(Shown("UISettingPanel/Card"));
    Restart();
    EXPECT_FALSE(Options().m_UIStop);
    EXPECT_FALSE(Options().m_UIOptionArray[OptionData::C_OPT_MAP]->m_DispFlag);
}

// The game is read again from the save, so the town's changes are saved first.
TEST_F(OtherMenu, DiscardingTheOptionsKeepsTheTownAsItWas)
{
    StartNewGame();
    Open(kOptionRow);
    Press("SpeedButton_2");
    // Changed in memory only, with no save by the test. It can survive the reload below only if
    // discarding the options saves the town first.
    Player()->m_nImageIndex = 7; // written with the next save
    Drag("OptionDelete", {0, 400});
    Press("OptionDelete");
    ASSERT_TRUE(WaitFor([] { return scene::Name() == "gamemain"; }));
    Wait(3);
    // SpeedButton_2 had set 1; discarding brings back the 0 of a new game, while the player's
    // image and name stay.
    EXPECT_EQ(Options().m_SpeedNo, 0);
    EXPECT_EQ(Player()->m_nImageIndex, 7);
    EXPECT_EQ(Player()->m_strName, "アカリ");
}

TEST_F(OtherMenu, TheCreditsAndLicencesNameWhatTheGameIsMadeWith)
{
    StartNewGame();
    Open(kCreditRow);
    std::string credits;
    // Joins the names in row order with one space between them and skips rows that have none. The
    // library check below therefore also fixes the order of those rows and that nothing stands
    // between them.
    for (const Handle<Object>& row : scene::Require("Thanks")->Children())
        if (const Handle<Object> name = row->Find("Name"))
            credits += TextOf(name) + " ";
    EXPECT_THAT(credits, testing::HasSubstr("SDL2 SDL2_ttf SDL2_image SDL2_mixer pugixml fmt"));
    EXPECT_THAT(credits, testing::HasSubstr("Motoya L Maruberi"));
    EXPECT_THAT(credits, testing::HasSubstr("TimGM6mb"));
    Press("ReturnButton");
    Open(kLicenceRow);
    EXPECT_TRUE(Shown("SoundBank"));
}

} // namespace

namespace {

// The counterpart of the town test, where the same kind of tap left m_MoveFrame alone. Here the
// step count and the grid on the floor must change while the menu is still open.
TEST_F(OtherMenu, FromARunTheSpeedAndTheGridChangeAtOnce)
{
    StartRun();
    Press(GameMain::m_DungeonMenuButton);
    Open(kOptionRow);
    Press("SpeedButton_2");
    EXPECT_EQ(UnitData::m_MoveFrame, 5);
    Press("GridButton_2");
    EXPECT_TRUE(GameMain::m_GameDispObject->Find("GridImage")->IsActive());
    Press("GridButton_1");
    EXPECT_FALSE(GameMain::m_GameDispObject->Find("GridImage")->IsActive());
}

} // namespace
