/*
 * Plays the town's dungeon menu by presses and drags: which dungeons are listed, when a press
 * opens the dialog, what stops a departure, and what the monster, item and record lists show.
 * Tests set progress, bag, deck or records directly in the game's data and then go through the
 * buttons. Progress changed this way is followed by Relist, while bag and deck are examined when
 * an entry or Yes is pressed.
 */
#include "town_test.h"

#include "core/adventure_data.h"
#include "core/clear_data.h"
#include "core/dungeon_data.h"
#include "engine/scene/collider.h"
#include "menus/dungeon/menu_dungeon.h"
#include "play/game_button.h"

#include <filesystem>

namespace {

constexpr int kFirstDungeon = 0;
constexpr int kEmptyHanded = 10001; // nothing may be carried in; opened at progress 4
constexpr int kSlime = 1;
constexpr int kHerb = 0;
constexpr int kSword = 1000;
constexpr int kDeckSkill = 19509; // brings the deck along

class DungeonMenu : public TownTest {
protected:
    // Rebuilds the list, as after a run.
    void Relist()
    {
        // The menu rebuilds its buttons when it sees the flag, and the wait gives it time to do so
        // before a test reads them.
        GameMain::m_MenuArray[GameMain::C_MENU_DISP_DGN]->Get<MenuDungeon>()->m_CreateButtonFlg = true;
        Wait(3);
    }
    static std::vector<std::string> Listed()
    {
        std::vector<std::string> names;
        for (const Handle<Object>& button : scene::Require("DungeonPanel_000")->Children())
            names.push_back(TextOf(button->Find("DungeonName_before")));
        return names;
    }
    void OpenDungeon(int dungeonId)
    {
        // The search goes by id because the place in the list changes with the progress. FAIL is
        // reached when no button matched; it ends this helper but not the calling test, which goes
        // on to its next step.
        for (const Handle<Object>& button : scene::Require("DungeonPanel_000")->Children())
            if (button->Get<DungeonButton>()->nButtonId == dungeonId)
                return Press(button);
        FAIL() << "dungeon " << dungeonId << " is not listed";
    }
};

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
    // Entering alone has saved the run, so a restart comes back to the same dungeon and not to the
    // menu.
    EXPECT_EQ(GameMain::m_gameMode, GameMain::C_MODE_DUNGEON);
    EXPECT_EQ(GameMain::m_AdvInf->m_nDungeonId, kFirstDungeon);
}

TEST_F(DungeonMenu, ListsWhatTheProgressOpensLastFirst)
{
    struct Case {
        int progress;
        int oldDungeons;
        std::vector<std::string> listed;
    };
    StartNewGame();
    const float height = scene::Require("DungeonPanel_000")->Size().y;
    // The panel has room for 144 per dungeon in the master, listed or not, so its height must not
    // change as the list grows.
    EXPECT_EQ(height, 144.f * static_cast<float>(GameMain::m_DungeonMaster.Count()));
    for (const Case& c : {
             Case{0, 0, {"はじまりの洞穴"}},
             {3, 0, {"見習いの修練場", "陽炎の王墓", "ささやきの森", "忘れられた地下水路", "はじまりの洞穴"}},
             {7, 0, {"灯火の迷宮", "渇きの塔", "魔界の黒い城"}},
             {7, 1, {"旧き竜の巣", "旧き王の墓所", "灯火の迷宮"}},
         }) {
        Drag("DungeonMenuButton_000", {0, -400}); // the first entry out of sight
        ASSERT_FALSE(ReachablePoint(*scene::Require("DungeonMenuButton_000")));
        GameMain::m_PlayerData->m_Progress = c.progress;
        GameMain::m_PlayerData->m_OldDungeon = c.oldDungeons;
        Relist();
        std::vector<std::string> first = Listed();
        // Just the head of the list is compared. Taking the smaller size keeps a list that is too
        // short from being padded with empty names, so it fails by its length.
        first.resize(std::min(first.size(), c.listed.size()));
        EXPECT_EQ(first, c.listed) << c.progress;
        EXPECT_EQ(scene::Require("DungeonPanel_000")->Size().y, height);
        // The drag above moved this entry away, so the rebuild must have scrolled back to it.
        EXPECT_TRUE(ReachablePoint(*scene::Require("DungeonMenuButton_000"))) << c.progress;
    }
    EXPECT_EQ(Listed().size(), 14u);
}

TEST_F(DungeonMenu, TheDialogTellsTheDungeonAndItsRecords)
{
    StartNewGame();
    Press("DungeonMenuButton_000");
    EXPECT_EQ(TextOf("DMDifValue") + "/" + TextOf("DMFloorValue"), "1/3");
    EXPECT_EQ(TextOf("DMTarget_3"), "Rank3：スコアが 1601 以上でクリア"); // a star for more than 1600
    EXPECT_FALSE(IsOn("DungeonMessage/Record"));
    Press("DungeonMessage/No");
    EXPECT_FALSE(Shown("DungeonMessage") || Shown("MessageCanvas"));

    // A long press, or one that slides, is no tap.
    Hold("DungeonMenuButton_000", 16);
    EXPECT_FALSE(Shown("DungeonMessage"));
    const Vec2 point = Aim("DungeonMenuButton_000");
    PressAt(point);
    MoveTo(point + Vec2{0, 9});
    Release();
    Wait(2);
    EXPECT_FALSE(Shown("DungeonMessage"));
    // A hold of 14 still counts as a tap and the 16 above does not, so the limit lies between
    // them.
    Hold("DungeonMenuButton_000", 14);
    EXPECT_TRUE(Shown("DungeonMessage"));
}

TEST_F(DungeonMenu, RefusesToLeaveWithWhatTheDungeonForbids)
{
    // The set function brings in what is forbidden, and because is a fragment of the alert's
    // comment, not the whole text.
    struct Case {
        const char* name;
        std::function<void()> set;
        const char* alert;
        const char* because;
    };
    StartNewGame();
    GameMain::m_PlayerData->m_Progress = 4;
    Relist();
    const Ref<FriendData> pet = Tame(kSlime);
    const Case cases[] = {
        {"an item", [this] { GiveItem(kHerb); }, "持ち込み不可", "持ち物を空に"},
        {"a pet and an item",
         [&] {
             // A pet alone is let in, as the next test shows, so the herb is what causes this
             // refusal.
             Bag().Add(pet->CreateCallItem());
             GiveItem(kHerb);
         },
         "持ち込み不可", "持ち物を空に"},
        {"a sword worn", [this] { Equip(kSword); }, "持ち込み不可", "装備品を倉庫に"},
    };
    for (const Case& c : cases) {
        // Whatever the case before left in the bag or the hand could cause a refusal of its own
        // and hide the one under test.
        Bag().Clear();
        Player()->m_arrEquipe[UnitData::C_EQP_RIGHT] = nullptr;
        c.set();
        OpenDungeon(kEmptyHanded);
        Press("DungeonMessage/Yes");
        EXPECT_EQ(TextOf("AlertName"), c.alert) << c.name;
        EXPECT_THAT(TextOf("AlertComment"), testing::HasSubstr(c.because)) << c.name;
        TakeAlert();
        EXPECT_TRUE(Shown("DungeonMessage")) << c.name;
        EXPECT_EQ(GameMain::m_gameMode, GameMain::C_MODE_MENU) << c.name;
        Press("DungeonMessage/No");
    }

    Bag().Clear();
    Player()->m_arrEquipe[UnitData::C_EQP_RIGHT] = nullptr;
    // The comparison lets the loop run until the bag holds one more than the default limit.
    while (Bag().Count() <= PlayerData::C_BAG_DEFAULT_MAX)
        GiveItem(kHerb);
    OpenDungeon(kFirstDungeon);
    Press("DungeonMessage/Yes");
    EXPECT_EQ(TakeAlert(), "アイテム上限越え");
    Press("DungeonMessage/No");

    // Too large a deck matters only when the deck comes along.
    Bag().Clear();
    List<int>& deck = GameMain::m_PlayerData->m_BaseDeckArray;
    while (deck.Count() <= GameMain::m_PlayerData->m_DeckMax)
        deck.Add(kSlime);
    OpenDungeon(kFirstDungeon);
    EXPECT_TRUE(Shown("DungeonMessage"));
    Press("DungeonMessage/No");
    Skills().Add(kDeckSkill);
    OpenDungeon(kFirstDungeon);
    // This alert comes at the press on the list, before the dialog opens, unlike the item checks
    // that wait for Yes.
    EXPECT_EQ(TakeAlert(), "デッキ上限超過");
    EXPECT_FALSE(Shown("DungeonMessage"));
}

TEST_F(DungeonMenu, AnEmptyHandedDungeonTakesAPetAndBanksTheGold)
{
    StartNewGame();
    GameMain::m_PlayerData->m_Progress = 4;
    Relist();
    Bag().Add(Tame(kSlime)->CreateCallItem());
    Player()->m_clsBaseStatus->m_lGold = 700;
    OpenDungeon(kEmptyHanded);
    Press("DungeonMessage/Yes");
    EXPECT_EQ(GameMain::m_gameMode, GameMain::C_MODE_DUNGEON);
    // The 700 move to the bank and the run begins with nothing, so m_lIniGold is 0 as well.
    EXPECT_EQ(Player()->m_clsBaseStatus->m_lGold, 0);
    EXPECT_EQ(GameMain::m_PlayerData->m_GoldBank, 700);
    EXPECT_EQ(GameMain::m_AdvInf->m_lIniGold, 0);
    Wait(5);
    // The title is that of a refusal, but the run has started; the comment tells that the gold
    // goes to the bank.
    EXPECT_EQ(TextOf("AlertName"), "持ち込み不可");
    EXPECT_THAT(TextOf("AlertComment"), testing::HasSubstr("所持金を銀行に預けます"));
}

TEST_F(DungeonMenu, TheListsShowOnlyWhatWasMetOnceEach)
{
    constexpr int kTower = 10003; // two floor ranges of one monster; opened at progress 6
    constexpr int kRepeated = 47;
    StartNewGame();
    GameMain::m_PlayerData->m_Progress = 6;
    Relist();
    const int rows = DungeonData::GetFromMaster(kTower)->GetDungeonObjectList(DungeonObject::C_OBJ_DIV_ENEMY).Count();
    GameMain::m_PlayerData->m_MonsterRecord->Add(kRepeated);
    OpenDungeon(kTower);
    Press("DungeonMessage/Monster");
    const Handle<Object> list = scene::Require("DungeonMonsterList/MonsterList/ScrollView/Viewport/Content");
    // Two rows of one monster share a button, so there is one fewer than there are rows.
    EXPECT_EQ(list->ChildCount(), rows - 1);
    EXPECT_EQ(TextOf("InfMCHpValue"), "0");
    EXPECT_EQ(TextOf("InfMCName_front"), "");

    for (const Handle<Object>& button : list->Children()) {
        if (button->Name() != "DungeonMonsterButton_047") {
            EXPECT_EQ(TextOf(button->Find("DungeonMonsterName")), "？？？");
            Press(button);
            // Pressing a monster that was not met must leave the details empty, or the list would
            // give it away.
            EXPECT_EQ(TextOf("InfMCName_front"), "");
        }
    }
    Press("DungeonMonsterButton_047");
    EXPECT_EQ(TextOf("InfMCName_front"), "火山ガメ");
    EXPECT_NE(TextOf("InfMCHpValue"), "0");
    Press("DungeonMonsterList/Close");
    EXPECT_TRUE(Shown("DungeonMessage"));

    Press("DungeonMessage/Item");
    EXPECT_GT(scene::Require("DungeonItemList/ItemList/ScrollView/Viewport/Content")->ChildCount(), 0);
    Press("DungeonItemList/Close");
    EXPECT_TRUE(Shown("DungeonMessage") && Shown("MessageCanvas"));
}

TEST_F(DungeonMenu, AGivenUpRunIsRecordedAndKeptAfterARestart)
{
    StartNewGame();
    PlayJourney("enter-tutorial.txt");
    Press("ReturnButton");
    Press("SurrenderMessage/Yes");
    Until("ResultPanel");
    Press("ResultButton/End");
    while (Shown("AlertName"))
        TakeAlert();
    EXPECT_EQ(GameMain::m_gameMode, GameMain::C_MODE_MENU);
    EXPECT_TRUE(ReachablePoint(*scene::Require("DungeonMenuButton_000")));

    Restart();
    Press("DungeonMenuButton_000");
    EXPECT_TRUE(IsOn("DungeonMessage/Record"));
    Press("DungeonMessage/Record");
    EXPECT_EQ(TextOf("RecordButton_000/Rank_front"), "1");
    EXPECT_EQ(TextOf("RecordButton_000/Job"), "冒険者");
    // A single run is both the best and the last, so it appears in the ranking and apart from it.
    EXPECT_EQ(TextOf("LastRecord/Rank_front"), "1");
    EXPECT_FALSE(Shown("RecordButton_001"));
}

TEST_F(DungeonMenu, RecordsRankTheBestRunsAndKeepTheLastApart)
{
    StartNewGame();
    ClearData& records = *ClearData::GetFromMaster(kFirstDungeon);
    for (int i = 0; i < 4; ++i) {
        const auto run = MakeRef<ClearData::PlayData>();
        run->m_lScore = 4000 - 1000 * i;
        run->m_strFloor = "3/3";
        run->m_nJobId = kAdventurer;
        run->m_strRegistDate = fmt::format("2025/01/0{} 10:00:00", i + 1);
        records.clsPlayDatas.Add(run);
    }
    // A copy, because lowering the score of the shared object would change the top entry too.
    records.clsLastData = MakeRef<ClearData::PlayData>(*records.clsPlayDatas[0]);
    records.clsLastData->m_lScore = -50;
    records.clsLastData->m_strRegistDate = "2025/02/01 10:00:00";

    Press("DungeonMenuButton_000");
    Press("DungeonMessage/Record");
    EXPECT_EQ(TextOf("RecordButton_000/Score"), "4000G");
    EXPECT_EQ(TextOf("RecordButton_003/Rank_front"), "4");
    // The score of -50 and the later date match none of the four runs, so there is no rank to
    // show.
    EXPECT_EQ(TextOf("LastRecord/Rank_front"), "ランク外");
    EXPECT_EQ(TextOf("LastRecord/Score"), "-50G");
    Press("LastRecord");
    EXPECT_TRUE(Shown("ResultPanel"));
    Press("DungeonRecordDetail/Close");
    EXPECT_TRUE(Shown("DungeonRecord"));

    records.clsLastData = records.clsPlayDatas[1];
    // The records are closed and opened again so that the list is built from the changed last run,
    // which is now the second of the ranked ones.
    Press("DungeonRecord/Close");
    Press("DungeonMessage/Record");
    EXPECT_EQ(TextOf("LastRecord/Rank_front"), "2");
}

} // namespace
