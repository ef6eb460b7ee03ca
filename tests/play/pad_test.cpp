/*
 * Drives the on-screen controls of a dungeon run with simulated touches and checks the effect on
 * the player, the log and the turn count. A typical test starts a run on a small map, taps or
 * holds a control, lets the turn finish and compares the state. The turn count is the main
 * measure: it tells an accepted command from a refused or free one. Tap and hold lengths are
 * counted in frames, so several tests sit just on either side of a threshold.
 */
#include "actions/skill_data.h"
#include "core/option_data.h"
#include "engine/ui/button.h"
#include "play/game_button.h"
#include "play/game_disp.h"
#include "support/dungeon_test.h"
#include "units/buff_data.h"

namespace {

using Control = OptionData::ControlOption;

class Pad : public DungeonTest {
protected:
    static constexpr int kPowerStrike = SkillData::C_SKILL_STRATK;
    static constexpr int kHerb = 0, kSword = 1000, kGreatSword = 1100, kDagger = 1200, kSpear = 1300;

    static std::int64_t Turns() { return GameMain::m_AdvInf->m_lNowTurn; }
    static int Stamina() { return Player()->m_clsRealStatus->m_nNowStamina; }
    // Takes the first skill in the master table with the given effect. It returns a clone because
    // callers rewrite its weapon and costs, which must not leak into the shared table. An unknown
    // effect throws, which fails the test at once.
    static Ref<SkillData> SkillWithEffect(int effect)
    {
        for (const auto& [id, skill] : GameMain::m_SkillMaster_dic)
            if (skill->m_nEffectNo == effect)
                return skill->Clone();
        throw std::runtime_error("no skill has that effect");
    }

    // Use this in place of Tap when the command may take a turn, so that the next check sees the
    // turn's result and not a state halfway through it.
    void Press(const Target& key)
    {
        Tap(key);
        FinishTurn();
    }
    // Builds the skill panel with one button and binds that button to the given object. The panel
    // is created from the skill's id alone, so without SetSkillButton the edits a test made to its
    // clone would not reach the button.
    Handle<Object> OfferSkill(const Ref<SkillData>& skill)
    {
        GameMain::m_DSkillPanel->SetActive(true);
        GameMain::CreateSkillPanel(GameMain::m_DSkillPanel, {skill->m_nSkillIdSkill});
        Wait();
        const Handle<Object> button = GameMain::m_DSkillPanel->Find("Content")->Child(0);
        GameMain::SetSkillButton(button, skill);
        return button;
    }
    // Replaces whatever control sits in slot 6. The option only reaches the pad through
    // ExecOption, and the wait lets the new button appear before it is touched.
    void PutOnPad(int control)
    {
        GameMain::m_OptionData->m_ControlButtons[6] = MakeRef<Control>(6, control);
        GameMain::ExecOption();
        Wait();
    }
    // Sets the hand directly instead of drawing it. The wait gives the panel time to build its
    // cards; the children of the returned strip then follow the order of the hand.
    Handle<Object> Deal(const List<int>& hand)
    {
        GameMain::m_PlayerData->m_HandArray = hand;
        GameMain::m_CardPanel->SetActive(true);
        Wait(15);
        return GameMain::m_CardPanel->Find("HandCardPanel");
    }
};

TEST_F(Pad, EveryLayoutsKeysStepTheirWay)
{
    // Map rows count downwards while screen heights count upwards. LU is {-1, -1} on the map, so
    // its key is expected 45 to the left of the hub and 45 above it, which is why the check below
    // negates only the second part.
    const std::map<std::string, Pos> ways{{"LU", {-1, -1}}, {"CU", {0, -1}}, {"RU", {1, -1}}, {"LC", {-1, 0}},
                                          {"RC", {1, 0}},   {"LD", {-1, 1}}, {"CD", {0, 1}},  {"RD", {1, 1}}};
    StartRun();
    for (int layout = 1; layout <= 9; ++layout) {
        GameMain::m_OptionData->m_ControlCenterNo = layout;
        GameMain::m_OptionData->m_ControlButtons = OptionData::GetControlInitArray(layout);
        GameMain::ExecOption();
        Wait();
        // Positions are taken relative to the hub, so the check holds wherever a layout puts the
        // pad.
        const Vec2 hub = scene::Find("b0")->WorldPosition();
        for (const auto& [key, way] : ways) {
            const Vec2 fromHub = scene::Find(key + "Button")->WorldPosition() - hub;
            EXPECT_NEAR((fromHub - Vec2{45.f * way.pX, -45.f * way.pY}).Length(), 0, 0.01) << layout << key;
            // The goal is worked out before the press because Near counts from where the player
            // stands now. The eight ways add up to zero, so each layout ends on the cell it
            // started from and the player doesn't drift into a wall.
            const Pos goal = Near(way.pX, way.pY);
            Press(key + "Button");
            EXPECT_EQ(Player()->m_clsPos, goal) << layout << key;
        }
    }
}

TEST_F(Pad, AHeldKeyWalksWithoutAPauseUnlessTheBagIsOverFull)
{
    StartRun();
    const Pos start = Player()->m_clsPos;
    // A step lasts six frames at the normal speed, so 18 frames leave room for exactly three
    // steps. A pause between steps would leave the player short of the third cell.
    Hold("RCButton", 3 * 6);
    FinishTurn();
    EXPECT_EQ(Player()->m_clsPos, start.Add(3, 0));

    // The loop runs on while the count equals the limit, so it stops with one item too many.
    while (PlayerData::GetBagIteNum() <= GameMain::m_PlayerData->m_BagItemMax)
        GiveItem(kHerb);
    Press("LCButton");
    EXPECT_EQ(Player()->m_clsPos, start.Add(3, 0));
    EXPECT_TRUE(Logged("持ち物の数がバッグの容量を超えていて動けない"));
}

TEST_F(Pad, TheAttackKeyStrikesWhenTappedAndRestsWhenHeld)
{
    StartRun();
    const Ref<UnitData> target = AddDummy(Near(1, 0));
    // At 29 frames the press still counts as a tap and gives one blow.
    Hold("AttackButton(Clone)", 29);
    FinishTurn();
    // Kept so that the later checks can show that neither resting nor the refused attack touched
    // the target.
    const int left = Hp(target);
    EXPECT_LT(left, kSturdyHp);
    EXPECT_EQ(Turns(), 1);

    Player()->m_clsRealStatus->m_nNowHp = 1;
    // Holding on for 32 frames rests for three turns, taking the count from 1 to 4 and adding the
    // regeneration three times to the single hit point.
    Hold("AttackButton(Clone)", 32);
    FinishTurn();
    EXPECT_EQ(Turns(), 4);
    EXPECT_EQ(Hp(Player()), 1 + 3 * Player()->m_clsRealStatus->m_nRegene);
    EXPECT_EQ(Hp(target), left);

    Player()->SetBuff(nullptr, "演奏", BuffData::C_DIV_ENSOU_PLAYER, MakeRef<Status>(), 5, BuffData::C_IMG_UP);
    Press("AttackButton(Clone)");
    EXPECT_TRUE(Logged("演奏中は通常攻撃を行えない"));
    // The attack refused during a performance still uses up the turn, 4 to 5, unlike a skill
    // refused for its weapon or cost.
    EXPECT_EQ(Turns(), 5);
    EXPECT_EQ(Hp(target), left);
}

TEST_F(Pad, ASkillRunsOnATapButNotAfterItsTooltipOrASlide)
{
    StartRun();
    const Ref<UnitData> target = AddDummy(Near(1, 0));
    const Ref<SkillData> skill = SkillData::GetSkillFromMaster(kPowerStrike);
    Tap("SkillButton(Clone)");
    const Vec2 button = Aim("DungeonSkillButton_10000");

    // After 14 frames the tooltip is up, and the release that closes it must not run the skill as
    // well.
    PressAt(button);
    Wait(14);
    EXPECT_EQ(TextOf("DSkillCommentName"), skill->m_strName);
    EXPECT_TRUE(
        TextOf("DSkillCommentText").ends_with("\n\n消費HP：0　消費スタミナ：" + std::to_string(skill->m_nStamina)));
    Release();
    EXPECT_FALSE(Shown("DSkillComment"));
    PressAt(button);
    // Sliding 11 units off the starting point turns the press into a drag. The turn count checked
    // below covers both this release and the one after the tooltip.
    MoveTo(button + Vec2{11, 0});
    Release();
    FinishTurn();
    EXPECT_EQ(Turns(), 0);

    Press("DungeonSkillButton_10000");
    EXPECT_EQ(Stamina(), 100 - skill->m_nStamina);
    EXPECT_LT(Hp(target), kSturdyHp);
    EXPECT_EQ(Turns(), 1);
}

TEST_F(Pad, ASkillNeedsItsWeaponsAndItsCosts)
{
    constexpr int kNone = -1;
    const std::string wrongWeapon = "対象外の装備のため発動しない";
    struct Case {
        int effect, weapon, right, left, hp, stamina;
        std::string refusal;
    };
    // Each row gives the skill's effect and weapon kind, the items in both hands, the costs and
    // the expected refusal. A sword in either hand satisfies a sword skill, and a fist skill needs
    // just one hand free. Some effects bring their own demand even without a weapon kind: the
    // triple front attack refuses the one-handed sword, and quick draw takes sword and dagger but
    // not sword and spear. The last two rows ask for more stamina than the player has and for all
    // of the hit points.
    const Case cases[] = {
        {SkillData::C_ECT_ATTACK, ItemData::C_WEP_DIV_SWORD, kSpear, kSword, 0, 1, ""},
        {SkillData::C_ECT_ATTACK, ItemData::C_WEP_DIV_SWORD, kSpear, kNone, 0, 1, wrongWeapon},
        {SkillData::C_ECT_ATTACK, ItemData::C_WEP_DIV_FIST, kSword, kNone, 0, 1, ""},
        {SkillData::C_ECT_ATTACK, ItemData::C_WEP_DIV_FIST, kSword, kSword, 0, 1, wrongWeapon},
        {SkillData::C_ECT_FRONT_TRI_ATACK, kNone, kGreatSword, kNone, 0, 1, ""},
        {SkillData::C_ECT_FRONT_TRI_ATACK, kNone, kSword, kNone, 0, 1, wrongWeapon},
        {SkillData::C_ECT_NUKIUTI, ItemData::C_WEP_DIV_SWORD, kSword, kDagger, 0, 1, wrongWeapon},
        {SkillData::C_ECT_QUICK_DRAW, kNone, kSword, kDagger, 0, 1, ""},
        {SkillData::C_ECT_QUICK_DRAW, kNone, kSword, kSpear, 0, 1, wrongWeapon},
        {SkillData::C_ECT_ATTACK, kNone, kNone, kNone, 0, 101, "スタミナが足りないため発動しない"},
        {SkillData::C_ECT_ATTACK, kNone, kNone, kNone, 10, 1, "HPが足りないため発動しない"},
    };
    StartRun();
    for (const Case& c : cases) {
        const Ref<SkillData> skill = SkillWithEffect(c.effect);
        skill->m_nWeponDiv = c.weapon;
        skill->m_nHP = c.hp;
        skill->m_nStamina = c.stamina;
        Player()->m_arrEquipe[UnitData::C_EQP_RIGHT] = ItemData::Create(c.right, false);
        Player()->m_arrEquipe[UnitData::C_EQP_LEFT] = ItemData::Create(c.left, false);
        // Ten hit points make the last row's cost equal to all the player has, which must already
        // be refused. They are set again on each pass because turns and skills change them.
        Player()->m_clsRealStatus->m_nNowHp = 10;
        const std::int64_t before = Turns();
        // Several rows expect the same refusal, so a message left from an earlier row would
        // satisfy the check for this one.
        ClearLog();
        Press(OfferSkill(skill));
        EXPECT_EQ(Turns() - before, c.refusal.empty() ? 1 : 0) << "case " << &c - cases;
        EXPECT_TRUE(Logged(c.refusal));
    }
}

TEST_F(Pad, ASkillGroupOpensForFreeAndLightsItsButton)
{
    StartRun();
    const Handle<Object> button = OfferSkill(SkillWithEffect(SkillData::C_ECT_SKILL_SELECT));
    Press(button);
    EXPECT_TRUE(GameMain::m_DSkillAddButtons);
    EXPECT_EQ(button->Get<Button>()->NormalTint(), (Color{0, 1, 0, 1}));
    // The first tap puts the skill panel away and the group's extra buttons with it. The second
    // brings the panel back, so that pressing the group button again can switch its light off.
    Tap("SkillButton(Clone)");
    EXPECT_FALSE(GameMain::m_DSkillAddButtons->IsActive());
    Tap("SkillButton(Clone)");
    Press(button);
    EXPECT_EQ(button->Get<Button>()->NormalTint(), kWhite);
    EXPECT_EQ(Turns(), 0);
}

TEST_F(Pad, AnotherKeyClosesTheTargetOverlay)
{
    StartRun();
    // The card is a wait card, which a tap does not play. The overlay therefore closes because of
    // the touch itself and not because a card took effect.
    const Handle<Object> card = Deal({416})->Child(0);
    Press(OfferSkill(SkillWithEffect(SkillData::C_ECT_SELECT_TARGET)));
    ASSERT_TRUE(GameMain::m_SkillTargetPanel);
    Press(card);
    EXPECT_FALSE(GameMain::m_SkillTargetPanel);
}

TEST_F(Pad, ATappedCardIsPlayedAfterItsFlash)
{
    constexpr int kSlimeCard = 1, kPrayer = 416;
    StartRun();
    const PlayerData& save = *GameMain::m_PlayerData;
    const Handle<Object> strip = Deal({kPrayer, kSlimeCard, kSlimeCard});
    Tap(strip->Child(0));
    EXPECT_FALSE(GameButton::m_KeyStopFlg) << "a wait card is never played";

    // Taking the key away makes this card inert. The next check guards against a lock that no
    // played card would ever lift.
    strip->Child(2)->Get<GameButton>()->m_KeyNo = GameButton::kNoKey;
    Tap(strip->Child(2));
    EXPECT_FALSE(GameButton::m_KeyStopFlg) << "an inert card must not lock the pad";

    // Two frames in, the tap has been taken and the pad is locked, but the flash is still running
    // and the hand still holds three cards. One frame later the card moves to the graveyard, its
    // ally stands on the map and the pad is free. Only one of the two equal cards may leave the
    // hand.
    Hold(strip->Child(1), 2);
    EXPECT_TRUE(GameButton::m_KeyStopFlg);
    EXPECT_EQ(save.m_HandArray.Count(), 3);
    Wait();
    EXPECT_FALSE(GameButton::m_KeyStopFlg);
    EXPECT_EQ(save.m_HandArray, (List<int>{kPrayer, kSlimeCard}));
    EXPECT_EQ(save.m_GraveyardArray, List<int>{kSlimeCard});
    EXPECT_EQ(Map()->m_FriendArray.Count(), 1);
    FinishTurn();
    // The strip drops its card object later than the hand drops the number, so this is checked
    // only after the turn.
    EXPECT_EQ(strip->ChildCount(), 2);
}

TEST_F(Pad, TheSpeedButtonCyclesAndOutlastsAnAutoMove)
{
    StartRun({"#########", //
              "#@,,,,,,#", //
              "#########"});
    Tap("SpeedButton(Clone)");
    // The step and attack lengths in frames go from 6 and 6 to 5 and 4 on the first tap. The
    // second makes a step 3 frames long, and the third returns to the start.
    EXPECT_EQ(std::pair(UnitData::m_MoveFrame, UnitData::m_AtackFrame), std::pair(5, 4));
    Tap("SpeedButton(Clone)");
    Tap("AutoMoveButton(Clone)");
    ASSERT_TRUE(WaitFor([] { return !GameDisp::m_AutoMoveFlg; }));
    EXPECT_EQ(Player()->m_clsPos, At(','));
    // The end of the walk must give back the speed chosen before it, not the normal one.
    EXPECT_EQ(UnitData::m_MoveFrame, 3);
    EXPECT_EQ(TextOf("SpeedButton(Clone)/Text"), "×2");
    Tap("SpeedButton(Clone)");
    EXPECT_EQ(std::pair(UnitData::m_MoveFrame, UnitData::m_AtackFrame), std::pair(6, 6));
    EXPECT_EQ(GameMain::m_OptionData->m_SpeedNo, 0);
}

TEST_F(Pad, OpeningTheMenuEndsAnAutoMove)
{
    // The corridor is long so that the walk is still under way when the menu opens. The two
    // assertions on the stopping cell make sure of that, since a walk that never began or had
    // already finished would prove nothing.
    StartRun({"##########################", //
              "#@,,,,,,,,,,,,,,,,,,,,,,,#", //
              "##########################"});
    Tap("AutoMoveButton(Clone)");
    Wait(2);
    Tap(GameMain::m_DungeonMenuButton);
    const Pos stoppedAt = Player()->m_clsPos;
    ASSERT_NE(stoppedAt, At('@'));
    ASSERT_NE(stoppedAt, At(','));
    EXPECT_FALSE(GameDisp::m_AutoMoveFlg);
    EXPECT_EQ(UnitData::m_MoveFrame, 6);
    // At six frames a step this would be time for ten more cells.
    Wait(60);
    EXPECT_EQ(Player()->m_clsPos, stoppedAt) << "the player walked on behind the menu";
    Tap("ReturnButton");
    Wait(60);
    EXPECT_EQ(GameMain::m_gameMode, GameMain::C_MODE_DUNGEON);
    EXPECT_EQ(Player()->m_clsPos, stoppedAt);

    Tap("SpeedButton(Clone)");
    Tap(GameMain::m_DungeonMenuButton);
    EXPECT_EQ(UnitData::m_MoveFrame, 5) << "the menu undid the speed chosen after the run had ended";
}

// Hunger and traps end an auto-move whether or not one runs; a walk long over has nothing left to restore.
TEST_F(Pad, ASpeedChosenAfterAnAutoMoveHoldsWhileThePlayerStarves)
{
    StartRun({"#######", //
              "#@,,,,#", //
              "#######"});
    Tap("AutoMoveButton(Clone)");
    ASSERT_TRUE(WaitFor([] { return !GameDisp::m_AutoMoveFlg; }));
    FinishTurn();
    // Fixes the starting point: the walk is over and its speed already given back, so the 5 chosen
    // next belongs to the player alone.
    ASSERT_EQ(UnitData::m_MoveFrame, 6);
    Tap("SpeedButton(Clone)");
    ASSERT_EQ(UnitData::m_MoveFrame, 5);
    Player()->m_clsRealStatus->m_nNowStamina = 0;
    PassTurns(2);
    // Makes sure that hunger really struck, since without it the speed check would pass for no
    // reason.
    ASSERT_TRUE(Logged("空腹で体力が減りました"));
    EXPECT_EQ(UnitData::m_MoveFrame, 5) << "hunger put back the speed of a walk long over";
}

TEST_F(Pad, ARotateKeyTurnsByAnEighthOrToTheNextNeighbour)
{
    StartRun();
    AddDummy(Near(0, -1));
    AddAlly(Near(-1, 1));
    PutOnPad(Control::C_BUTTON_CHANGE_DIR_L);
    // Eleven frames still count as a tap and turn the player by one eighth. From twelve on, the
    // key looks for an occupied neighbouring cell instead, which here ends at the ally on the
    // lower left. None of this turning costs a turn.
    Hold("DirectionButton_Left(Clone)", 11);
    EXPECT_EQ(Player()->m_nDirection, UnitData::C_DIR_UR);
    Hold("DirectionButton_Left(Clone)", 12);
    EXPECT_EQ(Player()->m_nDirection, UnitData::C_DIR_DL);
    PutOnPad(Control::C_BUTTON_CHANGE_DIR_R);
    Tap("DirectionButton_Right(Clone)");
    EXPECT_EQ(Player()->m_nDirection, kLeft);
    Hold("DirectionButton_Right(Clone)", 24);
    EXPECT_EQ(Player()->m_nDirection, UnitData::C_DIR_DL);
    EXPECT_EQ(Turns(), 0);
}

TEST_F(Pad, TheFacingKeysTurnWithoutSteppingUntilOneIsReleased)
{
    StartRun();
    const Pos start = Player()->m_clsPos;
    Tap("DirectionStopButton(Clone)");
    EXPECT_TRUE(Shown("GridImage"));
    EXPECT_FALSE(Shown("LUButton"));

    // Letting go away from the keys keeps the direction already taken and leaves the facing keys
    // up, so the next press can still find one.
    PressAt(Aim("ChangeDir_LU"));
    MoveTo({0, 100});
    Release();
    Wait(2);
    EXPECT_EQ(Player()->m_nDirection, UnitData::C_DIR_UL);
    // The direction follows the finger: pressed on the upper key and released on the lower right
    // one, the player faces the lower right. That release brings the step keys back, and the
    // player has not left the cell.
    PressAt(Aim("ChangeDir_CU"));
    MoveTo(Aim("ChangeDir_RD"));
    Release();
    Wait(2);
    EXPECT_EQ(Player()->m_nDirection, UnitData::C_DIR_DR);
    EXPECT_EQ(Player()->m_clsPos, start);
    EXPECT_TRUE(Shown("LUButton"));
    EXPECT_FALSE(Shown("ChangeDir_LU") || Shown("GridImage"));
}

TEST_F(Pad, TheShotKeyUsesWhatComesFirstInTheBag)
{
    StartRun();
    Press("ShotButton(Clone)");
    EXPECT_TRUE(Logged("矢、弾が持ち物にありません"));
    const Ref<ItemData> bullets = GiveItem(ItemData::C_BULLET), arrows = GiveItem(ItemData::C_ARROW);
    Press("ShotButton(Clone)");
    EXPECT_EQ(std::pair(bullets->m_nUseCnt, arrows->m_nUseCnt), std::pair(11, 15));
    // Turning the bag round puts the arrows first, so the next shot takes their count from 15 to
    // 14 while the bullets stay at 11. The refused press with an empty bag cost no turn, which
    // leaves two.
    Bag().Reverse();
    Press("ShotButton(Clone)");
    EXPECT_EQ(std::pair(bullets->m_nUseCnt, arrows->m_nUseCnt), std::pair(11, 14));
    EXPECT_EQ(Turns(), 2);
}

TEST_F(Pad, FootCommandsActOnTheItemUnderThePlayer)
{
    constexpr int kJunk = 9000;
    StartRun();
    const Pos here = Player()->m_clsPos;
    Tap("FootButton(Clone)");
    const Ref<ItemData> sword = AddItem(here, kSword);
    Press("DetailButton");
    Tap("EquipeDetailMessage/Close");
    Press("FootCommand/UseButton");
    EXPECT_EQ(Player()->m_arrEquipe[UnitData::C_EQP_RIGHT], sword);

    const Ref<ItemData> junk = AddItem(here, kJunk);
    Press("FootCommand/UseButton");
    EXPECT_TRUE(Logged("使用/装備できるアイテムではありません"));
    Press("FootCommand/GetButton");
    EXPECT_EQ(Bag().Last(), junk);
    // Equipping, the refused use and picking up are all free. Only using and throwing the herbs
    // below take a turn each.
    EXPECT_EQ(Turns(), 0);

    AddItem(here, kHerb);
    Press("FootCommand/UseButton");
    EXPECT_TRUE(Map()->m_ItemArray.Empty());
    AddItem(here, kHerb);
    Press("FootCommand/ThrowButton");
    EXPECT_EQ(Map()->m_ItemArray[0]->m_Pos, Near(5, 0));
    EXPECT_EQ(Turns(), 2);

    // Fills the bag until it refuses another item. Picking up then has to offer an exchange
    // instead of failing.
    while (PlayerData::ChecAddBag(0, 0, 1))
        GiveItem(kHerb);
    AddItem(here, kHerb);
    Tap("FootCommand/GetButton");
    EXPECT_TRUE(Shown("ChangeItemMessage"));
}

TEST_F(Pad, FootCommandsWaitForWhatIsInFlight)
{
    StartRun();
    Tap("FootButton(Clone)");
    AddItem(Player()->m_clsPos, kHerb);
    // The sword is still in the air when both commands are tapped, so both must be ignored. Had
    // the herb been used, only the sword would be on the floor in the end.
    Player()->ItemThrow(ItemData::Create(kSword, false));
    Tap("FootCommand/ThrowButton");
    Tap("FootCommand/UseButton");
    FinishTurn();
    EXPECT_EQ(Map()->m_ItemArray.Count(), 2);
}

} // namespace
