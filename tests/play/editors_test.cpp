/*
 * Drives the screens on which the player rearranges the controls and panels, and checks when a
 * change reaches the live display and when it reaches the stored options. The screens are opened
 * through the handlers of ExtraButton and then worked by taps, drags and sliders on copies or
 * previews. Cancel has to leave the options and the live panels alone, while OK applies the edit.
 * Restart then reloads the game, which tells a stored change from one that was merely displayed.
 * Keys on a preview or copy must do nothing to the game.
 */
#include "core/option_data.h"
#include "engine/ui/slider.h"
#include "menus/extra_button.h"
#include "play/game_button.h"
#include "support/dungeon_test.h"

namespace {

using Control = OptionData::ControlOption;

// The helpers go from opening a screen to choosing on it. Options gives tests a read-only view, so
// a test that changes an option itself goes through GameMain instead.
class HudEditors : public DungeonTest {
protected:
    static const OptionData& Options() { return *GameMain::m_OptionData; }

    void Open(void (ExtraButton::*handler)(), int panel = 0)
    {
        // A throwaway button stands in for the one in the menu: the handler reads the panel from
        // m_nSubInf, and the button is gone once Open returns. The frames waited afterwards let
        // the screen appear.
        ExtraButton button;
        button.m_nSubInf = panel;
        (button.*handler)();
        Wait(2);
    }
    void Choose(int cell, const Target& choice)
    {
        // Looked up below the editor's mask, because the live pad has cells of the same names.
        Tap(scene::Find("ControlPanel_Mask")->Find("b" + std::to_string(cell) + "/CellButton(Clone)"));
        Tap(choice);
    }
    // Presses every key of a preview or a copy, whatever may cover it.
    void PressEverythingIn(Handle<Object> object)
    {
        if (object->IsShown() && object->Name().find("Button") != std::string::npos) {
            PressAt(object->WorldPosition());
            // Held for 35 frames rather than tapped, so that a key which reacts to a long press
            // gets its chance too.
            Wait(35);
            Release();
        }
        // Goes on below objects that are hidden or are no buttons themselves, since a button may
        // sit at any depth.
        for (const Handle<Object>& child : object->Children())
            PressEverythingIn(child);
    }
};

// First clears a key and cancels, which must change only the temporary pad, then edits a different
// layout and stores it with OK.
TEST_F(HudEditors, ThePadIsEditedOnCopiesAndStoredByOk)
{
    StartNewGame();
    Open(&ExtraButton::ControlSettingOpen);
    Choose(0, "ControlButtonSettingMessage/Clear");
    EXPECT_FALSE(Shown("ControlPanel_Temp/ButtonPanel/b0/AttackButton(Clone)"));
    Tap("ControlSettingMessage/Cancel");
    EXPECT_TRUE(Options().m_ControlButtons[0]);
    EXPECT_FALSE(GameButton::m_KeyStopFlg);

    Open(&ExtraButton::ControlSettingOpen);
    Tap("ControlSettingMessage/Dropdown");
    Tap("Choice_8");
    // Comes before the two edits, so that they are made on the default keys of the layout just
    // picked.
    Tap("ControlSettingMessage/Default");
    Choose(40, "ControlSelect_10");
    Choose(16, "ControlButtonSettingMessage/Clear");
    Tap("ControlSettingMessage/OK");

    Restart();
    // The stored number is not the position in the drop-down: Choice_8 stores 9 and Choice_0,
    // further down, stores 5.
    EXPECT_EQ(Options().m_ControlCenterNo, 9);
    EXPECT_TRUE(GameMain::m_ControlPanel->Find("b40/FriendButton(Clone)"));
    EXPECT_TRUE(GameMain::m_ControlPanel->Find("b7/DirectionStopButton(Clone)"));
    EXPECT_FALSE(GameMain::m_ControlPanel->Find("ShotButton(Clone)"));

    // The drop-down starts at the stored layout, or the first could not be chosen again.
    Open(&ExtraButton::ControlSettingOpen);
    Tap("ControlSettingMessage/Dropdown");
    Tap("Choice_0");
    Tap("ControlSettingMessage/OK");
    EXPECT_EQ(Options().m_ControlCenterNo, 5);
}

// There is no restart between OK and the key press, so the pad of the running dungeon has to be
// rebuilt with working keys.
TEST_F(HudEditors, APadEditedInARunWorksAtOnce)
{
    StartRun();
    Tap("DungeonMenuButton(Clone)");
    Open(&ExtraButton::ControlSettingOpen);
    Choose(6, "ControlSelect_2");
    Tap("ControlSettingMessage/OK");
    Tap("UnderDungeon");
    Tap("DirectionButton_Right(Clone)");
    EXPECT_EQ(Player()->m_nDirection, UnitData::C_DIR_DR);
}

TEST_F(HudEditors, APanelsLookIsPreviewedThenStored)
{
    StartRun();
    Open(&ExtraButton::UISettingOpen, OptionData::C_OPT_MESSAGE);
    EXPECT_EQ(TextOf("UISettingMessage/AlertName"), "メッセージログ調整");
    // Moves only the preview. The live message log keeps scale 1 until OK.
    scene::Find("Width/Slider")->Get<Slider>()->SetValue(1.25f);
    Wait();
    EXPECT_EQ(TextOf("Width/Value"), "125%");
    EXPECT_EQ(scene::Find("Preview/Panel")->Child(0)->Scale().x, 1.25f);
    EXPECT_EQ(GameMain::m_MessageLogPanel->Scale().x, 1);
    Tap("UISettingMessage/OK");
    EXPECT_EQ(GameMain::m_MessageLogPanel->Scale().x, 1.25f);

    Restart();
    EXPECT_EQ(GameMain::m_MessageLogPanel->Scale().x, 1.25f);
    Open(&ExtraButton::UISettingOpen, OptionData::C_OPT_MESSAGE);
    Tap("UISettingMessage/Default");
    EXPECT_EQ(TextOf("Width/Value"), "100%");
    // Default reaches the live panel at once, without OK.
    EXPECT_EQ(GameMain::m_MessageLogPanel->Scale().x, 1);
}

// Presses every shown key of every preview and copy, once outside and once inside a run, then
// compares the state that such keys could change: speed, facing, bag and turn count.
TEST_F(HudEditors, PreviewsAndCopiesNeverPlay)
{
    for (const bool inRun : {false, true}) {
        if (inRun) {
            Quit();
            // Removed once the game has quit, so that the run begins with a fresh save instead of
            // the one from the first round.
            std::filesystem::remove(DataFolder() / "player.dat");
            StartRun();
            // Lies under the player's feet, so a foot command that really worked would put it into
            // the bag.
            AddItem(Player()->m_clsPos, 0);
            Tap("SpeedButton(Clone)");
            Tap("DungeonMenuButton(Clone)");
        } else {
            StartNewGame();
        }
        const int speed = UnitData::m_MoveFrame, facing = Player()->m_nDirection;
        for (int panel = 0; panel < OptionData::kPanelCount; ++panel) {
            Open(&ExtraButton::UISettingOpen, panel);
            PressEverythingIn(scene::Find("Preview/Panel"));
            Tap("UISettingMessage/Cancel");
        }
        Open(&ExtraButton::UIMove);
        PressEverythingIn(scene::Find("ControlMoveCanvas/ControlMaskPanel/ControlPanel"));
        PressEverythingIn(scene::Find("ControlMoveCanvas/ControlMaskPanel/FootCommand"));
        Tap("MoveButtons/Cancel");

        EXPECT_EQ(UnitData::m_MoveFrame, speed);
        EXPECT_EQ(Player()->m_nDirection, facing);
        EXPECT_TRUE(Bag().Empty());
        // The turn count is read only in a run, as the first round never starts one.
        EXPECT_TRUE(!inRun || GameMain::m_AdvInf->m_lNowTurn == 0);
    }
}

TEST_F(HudEditors, TheMoveScreenStoresOnlyWhenTold)
{
    StartNewGame();
    // Searches below the move screen alone, because the copies share names with the live panels.
    const auto copy = [](const char* name) { return scene::Find("ControlMoveCanvas")->Find(name); };
    Open(&ExtraButton::UIMove);
    EXPECT_FALSE(copy("HandCard")->IsActive());
    for (const char* panel : {"ControlPanel", "MessageLogBase", "FootCommand", "FriendDisp"}) {
        const Rect cover = copy((std::string(panel) + "/Panel/Cover").c_str())->WorldRect();
        const Rect whole = copy(panel)->WorldRect();
        // Adds up the distances between the lower and the upper corners, so a cover that is
        // shifted or has the wrong size fails. An uncovered part would let a drag reach the keys
        // beneath.
        EXPECT_NEAR((cover.Min() - whole.Min()).Length() + (cover.Max() - whole.Max()).Length(), 0, 0.01)
            << panel << " is not covered whole";
    }
    Drag(copy("FootCommand/Panel/Cover"), {40, 0});
    EXPECT_NEAR(copy("FootCommand")->LocalPosition().x, -110, 0.01);
    // Takes back the 40 units the foot panel was dragged, which is why its stored position is
    // still -150 after OK.
    Tap("MoveButtons/Reverse");
    Drag(copy("ControlPanel/Panel/Cover"), {-50, 20});
    EXPECT_EQ(Options().m_UI_Control->GetPos(), (Vec2{100, -390}));
    Tap("MoveButtons/OK");
    EXPECT_FALSE(Shown("ControlMoveCanvas"));

    Restart();
    // The drag of {-50, 20} turns the stored {100, -390} into {50, -370}. The live panel measures
    // from another origin but moves by the same amount, from {100, -50} to {50, -30}.
    EXPECT_NEAR((Options().m_UI_Control->GetPos() - Vec2{50, -370}).Length(), 0, 0.01);
    EXPECT_NEAR((GameMain::m_ControlPanel->LocalPosition() - Vec2{50, -30}).Length(), 0, 0.01);
    EXPECT_EQ(Options().m_UI_Foot->GetPos(), (Vec2{-150, 35}));

    Open(&ExtraButton::UIInitialize);
    EXPECT_EQ(TextOf("AlertName"), "UI設定初期化");
    EXPECT_EQ(GameMain::m_ControlPanel->LocalPosition(), (Vec2{100, -50}));
}

TEST_F(HudEditors, PanelsAreDraggedInARunUnlessLocked)
{
    StartRun();
    // Taken before the panel moves, so that the second half can aim at where the first drag left
    // it, 60 higher.
    const Vec2 grip = Aim("MessageLogBase/Panel");
    Drag("MessageLogBase/Panel", {0, 60});
    Drag("ControlMoveButton(Clone)", {-30, 0});
    Open(&ExtraButton::UIPosSet);
    Tap(GameMain::m_DispAlertObject->Find("Close"));
    EXPECT_NEAR(Options().m_UI_Message->m_PosY, -155, 0.01);
    EXPECT_NEAR(Options().m_UI_Control->m_PosX, 70, 0.01);

    // False is the locked state here: the same drags that worked above now leave both panels in
    // place.
    GameMain::m_OptionData->m_UIStop = false;
    Options().SetScale();
    PressAt(grip + Vec2{0, 60});
    MoveTo(grip);
    Release();
    Drag("ControlMoveButton(Clone)", {-30, 0});
    EXPECT_NEAR(GameMain::m_MessageLogPanel->LocalPosition().y, -155, 0.01);
    EXPECT_NEAR(GameMain::m_ControlPanel->LocalPosition().x, 70, 0.01);
}

} // namespace
