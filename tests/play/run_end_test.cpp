/*
 * Takes runs to their ends and checks what the player keeps, what is recorded and what the town
 * shows afterwards. The fixture sets up a tiny floor with stairs beside the player and a known set
 * of belongings, then ends the run by death, return point, surrender, escape book or a direct
 * call. A run ends on the result screen first; its buttons lead to the town, where the waiting
 * alerts are read one after another. Several tests open a dialog, menu or overlay beforehand to
 * show that it does not outlast the run or the floor it belongs to.
 */
#include "actions/skill_data.h"
#include "core/clear_data.h"
#include "core/job.h"
#include "core/popups.h"
#include "core/save_class.h"
#include "engine/base/strings.h"
#include "engine/resources/resources.h"
#include "menus/character/menu_character.h"
#include "menus/extra_button.h"
#include "menus/item/menu_item_disp.h"
#include "play/game_button.h"
#include "play/game_disp.h"
#include "support/dungeon_test.h"

namespace {

class RunEnd : public DungeonTest {
protected:
    static constexpr int kHerb = 0, kEscapeBook = 300, kSword = 1000;

    // Returns a reference, so tests both read the gold and assign to it.
    static std::int64_t& Gold() { return Player()->m_clsBaseStatus->m_lGold; }
    // Looking at the right hand is enough here, because that is where the sword from
    // StartWithBelongings goes.
    static bool HasBelongings() { return !Bag().Empty() || Player()->m_arrEquipe[UnitData::C_EQP_RIGHT]; }
    // The record belongs to the dungeon of the current adventure, so this also works on the result
    // screen once the run has ended.
    static const ClearData::PlayData& LastRecord()
    {
        return *ClearData::GetFromMaster(GameMain::m_AdvInf->m_nDungeonId)->clsLastData;
    }

    void StartWithBelongings(int dungeonId = kPlainDungeon)
    {
        // The stairs lie directly to the right of the player, so a single step or a tap on the
        // right key reaches them.
        StartRun({"#####", "#@>.#", "#####"}, dungeonId);
        GiveItem(kHerb);
        Equip(kSword);
        Gold() = 1000;
    }
    // Only sets the hit points to zero; the game itself has to notice the death and open the
    // dialog. It returns with that dialog up and the run not yet closed, so the caller still
    // chooses how it ends.
    void Die()
    {
        Player()->m_clsRealStatus->m_nNowHp = 0;
        Until("DeathMessage");
        Wait();
    }
    // Skips the floors by setting the number of the last one, then turns the stairs into a return
    // point. Stepping on that cell asks whether to go home.
    void ReachReturnPoint()
    {
        GameMain::m_AdvInf->m_nNowFloor = GameMain::m_AdvInf->m_NowDungeonData->LastFloor();
        Map()->Cell(At('>')).m_Trap->Trap()->m_TrapId = TrapData::C_TRAP_RETURN;
        Tap("RCButton");
        Until("ReturnMessage");
    }
    // The titles and texts of the alerts that wait in town.
    std::string ReadAlerts()
    {
        std::string alerts;
        // Closing an alert brings up the next one, so the loop reads the front alert, closes it
        // and ends when no name is shown. The result keeps the order in which they appeared.
        for (Wait(2); Shown("AlertName"); Tap(GameMain::m_DispAlertObject->Find("Close")))
            alerts += "[" + TextOf("AlertName") + "]" + TextOf("AlertComment");
        return alerts;
    }
};

TEST_F(RunEnd, TheStairsAskAndLeadDown)
{
    StartWithBelongings();
    Tap("RCButton");
    Until("StairsMessage");
    Tap("StairsMessage/No");
    EXPECT_FALSE(GameButton::m_KeyStopFlg || Shown("MessageCanvas"));
    // Declining leaves the player on the stairs, so stepping off and on again is what brings the
    // question back.
    Step(kRight);
    Step(kLeft);
    Tap("StairsMessage/Yes");
    EXPECT_EQ(TextOf("FloorValue"), "2 / 6");
    // The counts would grow if the objects of the old floor were left beside those of the new one.
    EXPECT_EQ(scene::Find("GameMaskPanel")->ChildCount(), 3);
    EXPECT_EQ(scene::Find("MapMaskPanel")->ChildCount(), 1);
}

TEST_F(RunEnd, AnAlertClosedOverADialogLeavesThePadLocked)
{
    StartWithBelongings();
    Tap("RCButton");
    Until("StairsMessage");
    // The alert lies over the open question. Closing it must not lift the lock the question still
    // needs, or the player could walk about behind the dialog. Only answering the question frees
    // the pad.
    GameMain::AlertDisp(0, "お知らせ", "試し");
    Wait();
    Tap(GameMain::m_DispAlertObject->Find("Close"));
    EXPECT_FALSE(GameMain::m_DispAlertObject);
    EXPECT_TRUE(GameButton::m_KeyStopFlg && Shown("MessageCanvas"));
    Tap("StairsMessage/No");
    EXPECT_FALSE(GameButton::m_KeyStopFlg || Shown("MessageCanvas"));
}

TEST_F(RunEnd, APitLeadsDownAndTheContinuePointBackToTheTop)
{
    StartRun({"#####", "#@..#", "#####"}, DungeonData::kLoopingDungeon);
    AddTrap(Near(1, 0), TrapData::C_TRAP_FALL)->TrapEffect(Player());
    Wait();
    Tap("FallMessage/Close");
    EXPECT_EQ(TextOf("FloorValue"), "2 / 50");
    TrapData::GetTrapFromMaster(TrapData::C_TRAP_CONTINUE)->TrapEffect(Player());
    Wait();
    Tap("ContinueMessage/Yes");
    // Each lap of this dungeon has 50 floors. From floor 2 of the first lap the continue point
    // leads to the first floor of the second, 50 + 1, and the total shown rises to 100.
    EXPECT_EQ(TextOf("FloorValue"), "51 / 100");
}

TEST_F(RunEnd, AClearIsRecordedOpensDungeonsAndIsSaved)
{
    StartWithBelongings();
    GameMain::m_PlayerData->m_Progress = 1;
    // This second herb is marked to vanish with the dungeon. After the return the bag therefore
    // holds one item, not two.
    GiveItem(kHerb)->m_nHozonFlg = ItemData::C_DELETE_DUNGEON;
    ReachReturnPoint();
    Tap("ReturnMessage/Yes");
    EXPECT_EQ(host.music, "jingle05");
    EXPECT_EQ(TextOf("RstFloorValue"), "6/6");
    EXPECT_EQ(TextOf("ClearGold"), "1000");
    EXPECT_EQ(TextOf("CRRightValue"), "木の剣");
    EXPECT_EQ(TextOf("CRLeftValue"), "なし");
    EXPECT_TRUE(TextOf("ItemResult_0/Value").starts_with("薬草"));
    // The temporary save is still there while the result screen is up.
    EXPECT_TRUE(SaveClass::Exists(SaveClass::kTempFile));

    Tap("ResultButton/End");
    EXPECT_EQ(ReadAlerts(), "[新ダンジョン開放]以下の新しいダンジョンが攻略可能になりました。\n\n  ・ささやきの森");
    EXPECT_EQ(host.music, "town22");
    // Reads everything back from the save, so the checks below cover what was written and not what
    // merely stayed in memory.
    Restart();
    EXPECT_EQ(GameMain::m_gameMode, GameMain::C_MODE_MENU);
    EXPECT_EQ(GameMain::m_PlayerData->m_Progress, 2);
    EXPECT_EQ(Bag().Count(), 1);
    EXPECT_TRUE(GameMain::m_PlayerData->m_LegendRecord->Contains(kPlainDungeon));
    EXPECT_EQ(ClearData::GetFromMaster(kPlainDungeon)->nMission[0], 1);
}

TEST_F(RunEnd, TheLastStoryDungeonOpensTheOldOnes)
{
    StartWithBelongings(500);
    ReachReturnPoint();
    Tap("ReturnMessage/Yes");
    // The shop button also leaves the result screen, but opens the item menu on its shop page. The
    // alerts have to show up on this way to the town too.
    Tap("ResultButton/Shop");
    EXPECT_EQ(ReadAlerts(), "[新ダンジョン開放]過去作のダンジョンが解放されました。");
    EXPECT_EQ(GameMain::m_PlayerData->m_OldDungeon, 1);
    EXPECT_EQ(GameMain::m_dispMode, GameMain::C_MENU_DISP_ITM);
    EXPECT_EQ(GameMain::m_dispSubMode, MenuItemDisp::C_SUB_PAGE_SHP);
}

// The dialog says what the return will cost, to the coin.
TEST_F(RunEnd, DeathTakesTheBelongingsAndHalfTheGoldUnlessProtected)
{
    constexpr int kLoveOfMoney = 409;
    // Half of 1000 is lost by default. The trait lowers the loss to a quarter, rounded down: 999 /
    // 4 gives 249 and leaves 750. Two of the cards bring the loss on 1000 down from 500 to 400.
    // Half of a single coin rounds down to nothing, so the dialog leaves the gold out altogether.
    struct Case {
        std::int64_t gold;
        bool miser;
        List<int> hand;
        std::int64_t left;
        std::string_view penalty;
    };
    for (const Case& c : {Case{1000, false, {}, 500, "持ち物と装備、所持金500Gを失って"},
                          {999, true, {}, 750, "持ち物と装備、所持金249Gを失って"},
                          {1000, false, {kLoveOfMoney, kLoveOfMoney}, 600, "持ち物と装備、所持金400Gを失って"},
                          {1, false, {}, 1, "持ち物と装備を失って"}}) {
        StartWithBelongings();
        Gold() = c.gold;
        GameMain::m_PlayerData->m_HandArray = c.hand;
        if (c.miser)
            GiveTrait(Player(), Status::C_TYP_SHUSENDO);
        Die();
        // The penalty stands on the second line of the text, hence index 1 after the split.
        EXPECT_EQ(Split(TextOf("DeathMessage/Frame/Penalty"), '\n')[1], c.penalty);
        Tap("DeathMessage/Frame/Return");
        EXPECT_EQ(Gold(), c.left);
        EXPECT_FALSE(HasBelongings());
        EXPECT_EQ(LastRecord().m_nEndReason, ClearData::C_END_DEATH);
    }
}

TEST_F(RunEnd, OnlyAVideoWatchedToItsEndSavesTheBelongings)
{
    for (const bool skipped : {false, true}) {
        StartWithBelongings(10017); // always makes the offer
        Die();
        Tap("CMButton");
        // At 30 frames a second this is four seconds of video with one left, so skipping now is as
        // late as it can reasonably be and must still lose the belongings.
        Wait(4 * 30);
        EXPECT_EQ(TextOf("Countdown"), "あと1秒");
        if (skipped)
            Tap("VideoPanel/Skip");
        Until("ResultPanel");
        Wait();
        EXPECT_EQ(HasBelongings(), !skipped);
        // The gold stays whole in both cases, and both are recorded as a death. Only the
        // belongings depend on watching to the end.
        EXPECT_EQ(Gold(), 1000);
        EXPECT_EQ(LastRecord().m_nEndReason, ClearData::C_END_DEATH);
        // Leaves the result screen, so that the next pass starts its run from the town.
        Tap("ResultButton/End");
    }
}

TEST_F(RunEnd, SurrenderTakesTheBelongingsButNoGold)
{
    StartWithBelongings();
    Tap("ReturnButton");
    Tap("SurrenderMessage/No");
    EXPECT_TRUE(HasBelongings());
    Tap("ReturnButton");
    Tap("SurrenderMessage/Yes");
    EXPECT_FALSE(HasBelongings());
    EXPECT_EQ(Gold(), 1000);
    EXPECT_EQ(LastRecord().m_nEndReason, ClearData::C_END_SURRENDER);
}

TEST_F(RunEnd, NoQuestionOfTheFloorOutlivesTheRun)
{
    StartWithBelongings();
    Tap("ReturnButton");
    TrapData::ReturnBase(ClearData::C_END_RETURN); // as a run that ends behind the question
    Wait();
    EXPECT_FALSE(Shown("SurrenderMessage"));

    // One put up after the end is only closed.
    popups::Open("Prefab/SurrenderMessage", "SurrenderMessage");
    Tap("SurrenderMessage/Yes");
    EXPECT_FALSE(Shown("SurrenderMessage"));
    // The late yes must not record a surrender over the return that really ended the run.
    EXPECT_EQ(LastRecord().m_nEndReason, ClearData::C_END_RETURN);
}

TEST_F(RunEnd, AnEscapeBookReadFromTheMenuKeepsEverything)
{
    StartWithBelongings();
    GiveItem(kEscapeBook);
    Tap("DungeonMenuButton(Clone)");
    Wait(3);
    MenuItemDisp& bag = *MenuItemDisp::Instance();
    // The herb came first, so the book is the second entry of the bag. Reading uses it up, which
    // is why one item is left at the end.
    Tap(bag.m_BagItemArray[1]);
    Tap(bag.m_BagInfButton[MenuItemDisp::C_BAG_INF_BTN_USE]);
    Until("ResultPanel");
    Wait();
    EXPECT_EQ(LastRecord().m_nEndReason, ClearData::C_END_RETURN);
    Tap("ResultButton/End");
    EXPECT_EQ(Bag().Count(), 1);
    EXPECT_TRUE(Player()->m_arrEquipe[UnitData::C_EQP_RIGHT]);
}

TEST_F(RunEnd, DyingWithTheMenuOpenLeavesTheTownWhole)
{
    StartWithBelongings();
    const MenuItemDisp& items = *MenuItemDisp::Instance();
    // These belong to the town's menu and must be hidden while the same menu serves the dungeon.
    // Dying with it open skips the normal way of closing it, so the checks after the result screen
    // make sure that each one is back and the throw button is gone.
    const List<Handle<Object>> townOnly{GameMain::m_MenuButtonArray[1][1],        GameMain::m_MenuButtonArray[1][2],
                                        GameMain::m_MenuButtonArray[2][1],        GameMain::m_MenuButtonArray[2][2],
                                        MenuCharacter::Instance()->m_ButtonSkill, GameMain::m_MenuBack};
    const auto isActive = [](const Handle<Object>& object) { return object->IsActive(); };
    Tap("DungeonMenuButton(Clone)");
    EXPECT_EQ(townOnly.CountIf(isActive), 0);
    EXPECT_TRUE(items.m_BagThrowButton->IsActive());

    Die();
    Tap("DeathMessage/Frame/Return");
    EXPECT_FALSE(Shown("MenuFoot"));
    Tap("ResultButton/End");
    EXPECT_EQ(townOnly.CountIf(isActive), townOnly.Count());
    EXPECT_FALSE(items.m_BagThrowButton->IsActive());
}

// The screen that moves the HUD's panels, opened from the in-dungeon menu, goes with the run rather than lie over the
// result screen.
TEST_F(RunEnd, TheMoveScreenDoesNotOutliveTheRun)
{
    StartWithBelongings();
    Tap("DungeonMenuButton(Clone)");
    Wait(2);
    // Calls the handler directly instead of looking for its button in the menu.
    ExtraButton().UIMove();
    Wait(2);
    ASSERT_TRUE(Shown("ControlMoveCanvas"));
    Die();
    Tap("DeathMessage/Frame/Return");
    Wait(3);
    EXPECT_FALSE(Shown("ControlMoveCanvas"));
    Tap("ResultButton/End");
}

// A target overlay lies on the floor and puts the pad and the log away; a floor that goes with it open gives them back.
TEST_F(RunEnd, TheNextFloorHasThePadThatATargetOverlayPutAway)
{
    StartWithBelongings();
    Tap("RCButton");
    Until("StairsMessage");
    // Opened while the stairs question is up, so the floor is left with the overlay still lying on
    // it. The assertion below confirms that the pad really was put away, as otherwise its return
    // would show nothing.
    SkillData::CreateTargetSelect({}, SkillData::GetSkillFromMaster(SkillData::C_SKILL_ARROW), 2);
    Wait(2);
    ASSERT_FALSE(GameMain::m_ControlPanel->IsActive());
    Tap("StairsMessage/Yes");
    Wait(5);
    EXPECT_EQ(TextOf("FloorValue"), "2 / 6");
    EXPECT_TRUE(GameMain::m_ControlPanel->IsShown()) << "the next floor has no pad";
    EXPECT_TRUE(GameMain::m_MessageLogPanel->IsActive());
}

TEST_F(RunEnd, ExperienceRaisesAndMastersTheJob)
{
    StartWithBelongings();
    const Ref<Job> job = Player()->m_clsJob;
    // An odd amount shows the rounding: 1001 with a bonus of 50 percent is 1501.5, and the job
    // receives 1502. Cutting the fraction off would give 1501.
    Player()->m_clsRealStatus->m_lExp = 1001;
    Player()->m_clsRealStatus->m_nGetJobExpRate = 50;
    TrapData::ReturnBase(ClearData::C_END_RETURN);
    Wait(5);
    EXPECT_EQ(job->m_lExp, 1502);
    EXPECT_TRUE(job->IsMastered());
    EXPECT_FALSE(Shown("AlertName")) << "alerts wait for the town";

    Tap("ResultButton/End");
    const std::string alerts = ReadAlerts();
    const SkillData& second = *job->m_clsSkill[1];
    EXPECT_TRUE(alerts.starts_with("[職業レベルアップ]職業レベルが上がりました\nレベル： 1 → " +
                                   std::to_string(job->m_nJobLevel) + "\n\n以下のスキルが使用可能になりました\n\n  ・" +
                                   second.m_strName))
        << alerts;
    // Mastery has to be announced before the jobs it opens.
    EXPECT_LT(alerts.find("[職業レベル最大]"), alerts.find("[職業開放]"));
    EXPECT_TRUE(GameMain::m_PlayerData->m_SkillUse_dic->Contains(second.m_nSkillIdSkill));
}

TEST_F(RunEnd, TheSharedTextCannotEscapeItsPlaceInTheAddress)
{
    StartWithBelongings();
    // Each of these characters means something in an address: a bare & would end the text and a #
    // would cut off the rest. The name's own %0a must arrive as %250a, so that it stays plain
    // text, while the %0a between the lines are real line breaks. The score of 500G is what death
    // leaves of the 1000 gold.
    Player()->m_strName = "a&b=#%0a";
    GameMain::m_AdvInf->m_nNowFloor = 4;
    Die();
    Tap("DeathMessage/Frame/Return");
    Tap("ResultButton/Share");
    EXPECT_EQ(host.urls, List<std::string>{resources::Setting("share_host") + "/intent/tweet?text=a%26b%3D%23%250a" +
                                           PercentEncode("は忘れられた地下水路の4階にて力尽きた・・・") + "%0a" +
                                           PercentEncode("職業　：冒険者") + "%0a" + PercentEncode("レベル：1") +
                                           "%0a" + PercentEncode("スコア：500G") + "%0a" +
                                           PercentEncode(resources::Setting("store_page")) +
                                           "&hashtags=" + PercentEncode(resources::Setting("hashtag"))});
}

} // namespace
