/*
 * Drives the running game frame by frame and reads back what its standing parts show: the header's
 * colours, the queue of alerts, the default page of a menu and the layout of its buttons. The
 * tests start from a new game, set global state or request a page, and then wait, because the
 * shown objects follow only when frames pass.
 */
#include "core/game_main.h"
#include "core/player_data.h"
#include "core/status.h"
#include "engine/resources/template.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "support/game_test.h"
#include "units/unit_data.h"

namespace {

class Frame : public GameTest {
protected:
    void SetUp() override { StartNewGame(); }

    static Status& Real() { return *GameMain::PlayerUnit()->m_clsRealStatus; }
    static bool BackEnabled() { return GameMain::m_ReturnButton->Get<Button>()->Interactable(); }
};

TEST_F(Frame, TheHeaderWarnsOfLowHealthBeforeHunger)
{
    struct Case {
        int hp, stamina;
        Color tint;
    };
    // Out of 100 the values are percentages. With both low, at 10 and 5, the red of health wins
    // over the yellow of hunger; 15 is no longer low for either.
    for (const Case c : {Case{10, 5, {1, 0.5f, 0.5f, 1}}, {50, 14, {1, 1, 0.2f, 1}}, {15, 15, kWhite}}) {
        Real().m_nMaxHp = Real().m_nMaxStamina = 100;
        Real().m_nNowHp = c.hp;
        Real().m_nNowStamina = c.stamina;
        Wait();
        EXPECT_EQ(GameMain::m_LeftMenuHed->GetColor(), c.tint) << c.hp << " " << c.stamina;
        EXPECT_EQ(GameMain::m_RightMenuHed->GetColor(), c.tint);
        EXPECT_EQ(TextOf("NowHp"), std::to_string(c.hp));
    }
}

TEST_F(Frame, QueuedAlertsShowOneAtATimeAndNotOverTheResults)
{
    // The alerts share the id 5 and so the object name AlertMessage_5; only the title tells them
    // apart.
    for (const char* title : {"一", "二", "三"})
        GameMain::m_arrDispMessage.Add({5, title, "本文"});
    const auto shownTitle = [] { return TextOf(scene::Require("AlertMessage_5")->Find("AlertName")); };
    Wait(3);
    EXPECT_EQ(shownTitle(), "一");
    // Showing an alert takes it off the queue: one on screen leaves two of three.
    EXPECT_EQ(GameMain::m_arrDispMessage.Count(), 2);

    Tap("AlertMessage_5/Frame/Close");
    Wait(2);
    EXPECT_EQ(shownTitle(), "二");

    // An object under m_ResultPanel holds the third alert back in the queue until it is destroyed.
    const Handle<Object> results = Instantiate("Prefab/AlertMessage", GameMain::m_ResultPanel, "ResultPanel");
    Tap("AlertMessage_5/Frame/Close");
    Wait(3);
    EXPECT_FALSE(Shown("AlertMessage_5"));
    EXPECT_FALSE(Shown("MessageCanvas"));
    Destroy(results);
    Wait(2);
    EXPECT_EQ(shownTitle(), "三");
    EXPECT_TRUE(GameMain::m_arrDispMessage.Empty());
}

TEST_F(Frame, TheDefaultPageDependsOnWhereTheMenuWasOpened)
{
    struct Case {
        int mode, menu, page;
        bool back;
    };
    // In these cases page 1 comes only from the item menu in C_MODE_DGNMENU, while the back button
    // goes by the mode alone.
    for (const Case c : {Case{GameMain::C_MODE_DGNMENU, GameMain::C_MENU_DISP_ITM, 1, true},
                         {GameMain::C_MODE_MENU, GameMain::C_MENU_DISP_ITM, 0, false},
                         {GameMain::C_MODE_DGNMENU, GameMain::C_MENU_DISP_CLN, 0, true},
                         {GameMain::C_MODE_MENU, GameMain::C_MENU_DISP_DGN, 0, false}}) {
        GameMain::m_gameMode = c.mode;
        GameMain::RequestPage(c.menu);
        Wait();
        EXPECT_EQ(GameMain::m_dispMode, c.menu);
        EXPECT_EQ(GameMain::m_dispSubMode, c.page) << c.mode << " " << c.menu;
        EXPECT_EQ(BackEnabled(), c.back) << c.mode << " " << c.menu;
        EXPECT_TRUE(GameMain::m_MenuSubArray[c.menu][c.page]->IsActive());
    }
    GameMain::m_gameMode = GameMain::C_MODE_MENU;

    // The same page again changes nothing: the information layer stays as it is.
    GameMain::m_InformationObject->SetActive(true);
    GameMain::RequestPage(GameMain::C_MENU_DISP_DGN, 0);
    Wait();
    EXPECT_TRUE(GameMain::m_InformationObject->IsActive());
    // The last real change led from CLN to DGN; had the repeated request counted, DGN would stand
    // here.
    EXPECT_EQ(GameMain::m_BeforeMode, GameMain::C_MENU_DISP_CLN);
}

TEST_F(Frame, EachMenuButtonStandsEightyFiveBelowTheOneBefore)
{
    for (int menu = GameMain::C_MENU_DISP_CHR; menu < GameMain::C_MENU_NUM; ++menu) {
        const List<Handle<Object>>& buttons = GameMain::m_MenuButtonArray[menu];
        ASSERT_EQ(buttons.Count(), GameMain::m_MenuButtonDataArray[menu].Count());
        // Row 2 stands 170 below row 0. The names count from 000, so the last number is one less
        // than the count.
        for (int row = 1; row < buttons.Count(); ++row)
            EXPECT_EQ(buttons[row]->LocalPosition().y, buttons[0]->LocalPosition().y - 85 * row);
        EXPECT_EQ(GameMain::m_MenuSubArray[menu][0]->Size().y, 130.0f * buttons.Count());
        EXPECT_EQ(buttons.Last()->Name(),
                  fmt::format("{}MenuButton_{:03}", GameMain::m_MenuName[menu], buttons.Count() - 1));
    }
    EXPECT_TRUE(GameMain::m_MenuButtonArray[GameMain::C_MENU_DISP_DGN].Empty());
}

} // namespace
