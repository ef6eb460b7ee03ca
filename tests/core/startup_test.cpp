/*
 * Follows start-up from the title through the loading screen to the menu or a resumed run, with
 * good, missing and damaged files. A test usually starts a game, alters the saves or ships its own
 * master file, then starts again through Restart or Load and looks at the scene, the alerts and
 * the tables in GameMain. Damaged saves are replaced or dropped and the game goes on, whereas a
 * missing or unbuildable master table can hold the loading screen.
 */
#include "core/clear_data.h"
#include "core/dungeon_data.h"
#include "core/job.h"
#include "core/legend_data.h"
#include "core/option_data.h"
#include "core/save_class.h"
#include "engine/base/files.h"
#include "engine/resources/audio_source.h"
#include "floor/dungeon_object.h"
#include "menus/character/menu_character.h"
#include "play/game_disp.h"
#include "support/dungeon_test.h"

#include <fstream>

namespace {

namespace fs = std::filesystem;

constexpr int kFirstDungeon = 0;
// Must stay an id that no row of the dungeon master uses; the tests need it to stand for a dungeon
// that is gone.
constexpr int kUnknownDungeon = 4242;

class Startup : public DungeonTest {
protected:
    // Hides DungeonTest::Player(), so here the name means the player's data and not the unit.
    static PlayerData& Player() { return *GameMain::m_PlayerData; }
    fs::path File(std::string_view name) const { return DataFolder() / name; }

    void WriteFile(std::string_view name, std::string_view bytes) const
    {
        std::ofstream(File(name), std::ios::binary | std::ios::trunc) << bytes;
    }

    // The shipped resources, but with this master file in place of the shipped one, or none.
    void ShipMasterFile(const std::string& name, const std::optional<std::string>& text)
    {
        // Builds a folder of links beside the saves. Targets are made canonical because a relative
        // one would be looked up from the link's own folder. Creating a link that exists throws,
        // so this can run once per data folder.
        const fs::path shipped = host.ResourceFolder(), own = DataFolder() / "resources";
        fs::create_directories(own / "data");
        for (const fs::directory_entry& entry : fs::directory_iterator(shipped))
            if (entry.path().filename() != "data")
                fs::create_symlink(fs::canonical(entry.path()), own / entry.path().filename());
        // The replaced file must not be linked: writing through the link would overwrite the
        // shipped file itself.
        for (const fs::directory_entry& entry : fs::directory_iterator(shipped / "data"))
            if (entry.path().filename() != name)
                fs::create_symlink(fs::canonical(entry.path()), own / "data" / entry.path().filename());
        if (text)
            std::ofstream(own / "data" / name) << *text;
        // Takes effect for what is read from here on, so it has to come before Load.
        host.SetResourceFolder(own);
    }

    // Reads from the host's current folder, so it must be called before ShipMasterFile, which
    // points the host at its own folder.
    std::string ShippedText(const std::string& name) { return files::Read(host.ResourceFolder() / "data" / name); }

    // From the title to the loading screen, and as far as it gets.
    std::string Load()
    {
        // What the loader writes to stderr becomes the return value, in which tests look for the
        // name of the bad file and the line.
        testing::internal::CaptureStderr();
        Launch();
        PressAt({0, 0});
        Release();
        // A fixed wait rather than a wait for a scene, since in several tests the loading screen
        // is never left.
        Wait(30);
        return testing::internal::GetCapturedStderr();
    }

    static List<std::string> AlertTitles()
    {
        List<std::string> titles;
        for (const MessageData& alert : GameMain::m_arrDispMessage)
            titles.Add(alert.strTitle);
        return titles;
    }

    // The title of the alert of that id, if one is shown.
    static std::string ShownAlert(int id)
    {
        // Alerts are found by the number in their object's name. An empty result means that no
        // such alert is shown.
        const Handle<Object> alert = scene::Find(fmt::format("AlertMessage_{}", id));
        return alert ? Driver::TextOf(alert->Find("AlertName")) : "";
    }

    static List<int> RecordedDungeons()
    {
        List<int> ids;
        for (const Ref<ClearData>& records : GameMain::m_ClearData)
            ids.Add(records->nDungeonId);
        return ids;
    }

    static List<int> MasterDungeons()
    {
        List<int> ids;
        for (const Ref<DungeonData>& dungeon : GameMain::m_DungeonMaster)
            ids.Add(dungeon->m_nDungeonId);
        return ids;
    }

    // A failed ASSERT leaves just this helper; the calling test goes on with its next line.
    void EnterFirstDungeon()
    {
        Tap("DungeonMenuButton_000");
        Tap("DungeonMessage/Yes");
        // The view appears before the floor is usable, so this waits for the player's object as
        // well.
        ASSERT_TRUE(WaitFor([] { return GameMain::View() && GameMain::View()->m_PlayerObject; }));
    }
};

TEST_F(Startup, ANewPlayerIsSavedAtOnceAndWaitsForAName)
{
    Load();
    EXPECT_EQ(scene::Name(), "loading");
    EXPECT_TRUE(Shown("NCMInput"));
    const Ref<PlayerData> saved = SaveClass::DataLoad();
    EXPECT_EQ(saved->m_PlayerUnit->m_strName, "未設定");
    EXPECT_EQ(saved->m_PlayerUnit->m_clsJob->m_strName, "冒険者");
    EXPECT_EQ(saved->m_PlayerUnit->m_nImageIndex, 0);
    // The job map is still null in this first save; the next test finds it filled once the game
    // has started.
    EXPECT_FALSE(saved->m_JobInfo);
    EXPECT_EQ(SaveClass::OptionLoad()->m_BGM_Volume, 0.5f);
    EXPECT_TRUE(SaveClass::Exists(SaveClass::kOptionFile));
}

TEST_F(Startup, ANewSaveGetsEveryJobTheFirstSkillAndARecordForEachDungeon)
{
    StartNewGame();
    const OrderedMap<Ref<Job>>& jobs = *Player().m_JobInfo;
    ASSERT_EQ(jobs.Count(), GameMain::m_JobMaster_dic.Count());
    for (const auto& master : GameMain::m_JobMaster_dic) {
        const Ref<Job> job = jobs.GetOr(master.key);
        ASSERT_TRUE(job) << master.key;
        // True for 2100, 2200, 2300, 2400 and 2500. These are shown but cannot be chosen yet,
        // while a key such as 2201 would be neither.
        const bool secondTier = master.key >= 2100 && master.key <= 2500 && master.key % 100 == 0;
        const int expected = master.key == Job::kStartingJob ? Job::C_JOB_STATUS_OKSELECT
                             : secondTier                    ? Job::C_JOB_STATUS_DISPONLY
                                                             : Job::C_JOB_STATUS_NOSELECT;
        EXPECT_EQ(job->m_nSelectFlg, expected) << master.key;
        // The player's job must be a copy of its own, or levelling it would change the master row.
        EXPECT_NE(job, master.value);
    }
    // The same object as the map's entry, so progress in the current job is also progress in the
    // map.
    EXPECT_EQ(GameMain::PlayerUnit()->m_clsJob, jobs.GetOr(Job::kStartingJob));
    EXPECT_EQ(GameMain::PlayerUnit()->m_arrSkillNo, List<int>{10000});
    EXPECT_TRUE(Player().m_SkillUse_dic->Empty());

    EXPECT_TRUE(Player().m_ItemRecord->Empty() && Player().m_MonsterRecord->Empty() &&
                Player().m_LegendRecord->Empty());
    EXPECT_EQ(*Player().m_DrugCollection, Array<bool>(GameMain::m_DrugMaster.Count(), false));
    // Each food has a pair of flags, both unset at first.
    EXPECT_EQ(*Player().m_CookingCollection,
              Array<Array<bool>>(GameMain::m_FoodMaster.Count(), Array<bool>{false, false}));
    EXPECT_EQ(RecordedDungeons(), MasterDungeons());
    // The new records exist in memory alone; starting a game does not write them.
    EXPECT_FALSE(SaveClass::Exists(SaveClass::kClearFile));
    EXPECT_EQ(GameMain::m_OptionData->m_VersionCode, GameMain::C_VERSION_CODE);
    EXPECT_EQ(GameMain::m_BgmSource->clip, "Sound/BGM/town22");

    // Start-up found every page and the popup layer's own backdrop, and hid what waits.
    for (int menu = 0; menu < GameMain::C_MENU_NUM; ++menu)
        EXPECT_EQ(GameMain::m_MenuSubArray[menu].Count(), GameMain::m_SubPageNum[menu]) << menu;
    EXPECT_EQ(GameMain::m_MessageObject->Children().Count(), 1);
    EXPECT_FALSE(Shown("MessageCanvas") || Shown("GameCanvas") || Shown("ControlCanvas") || Shown("MapCanvas"));
    EXPECT_EQ(MenuCharacter::m_ImgeButtonArray.Count(), PlayerData::kPortraitCount);
}

TEST_F(Startup, TheMainSceneWithoutTablesGoesBackToLoading)
{
    // Enters the main scene directly, with no loading screen before it to fill the tables.
    Launch("gamemain");
    Wait(2);
    EXPECT_EQ(scene::Name(), "loading");
}

// As after the options are reset.
TEST_F(Startup, ASecondPassThroughLoadingKeepsTheTablesAndWritesFreshOptions)
{
    StartNewGame();
    // Kept to compare by reference afterwards: a table read again would hold a different object.
    const Ref<DungeonData> dungeon = GameMain::m_DungeonMaster[0];
    GameMain::m_OptionData->m_SpeedNo = 2;
    SaveClass::OptionSave();
    // The file is gone, but the live options still have speed 2, so the 0 found below shows that
    // they were replaced too.
    SaveClass::OptionDelete();
    scene::Load("loading");
    Wait();
    ASSERT_EQ(scene::Name(), "loading");
    EXPECT_TRUE(WaitFor([] { return scene::Name() == "gamemain"; }, 3));
    Wait();
    EXPECT_EQ(GameMain::m_DungeonMaster[0], dungeon);
    EXPECT_EQ(GameMain::m_OptionData->m_SpeedNo, 0);
    EXPECT_EQ(SaveClass::OptionLoad()->m_VersionCode, GameMain::C_VERSION_CODE);
}

TEST_F(Startup, AnUnreadablePlayerGivesANewOneAndKeepsTheFile)
{
    StartNewGame();
    WriteFile("player.dat", "garbled");
    Restart();
    EXPECT_EQ(GameMain::PlayerUnit()->m_strName, "未設定");
    // Not the 0 of a first start: a player made in place of an unreadable one gets portrait 21.
    EXPECT_EQ(GameMain::PlayerUnit()->m_nImageIndex, 21);
    EXPECT_EQ(ShownAlert(0), "ロード失敗");
    // The rescue copy's name carries a time stamp, so it is found by its ending. The contents stay
    // empty if there is none.
    const auto rescued = [&] {
        for (const fs::directory_entry& entry : fs::directory_iterator(DataFolder()))
            if (entry.path().filename().string().ends_with("_error"))
                return files::Read(entry.path());
        return std::string();
    };
    EXPECT_EQ(rescued(), "garbled");
}

TEST_F(Startup, SavedJobsAndRecordsAreMatchedToTheMasters)
{
    StartNewGame();
    GameMain::PlayerUnit()->m_clsJob->m_nJobLevel = 3;
    // Leaves the saved map one job short and gives it one under a key that no master has, so
    // loading must both add and drop.
    Player().m_JobInfo->Remove(2100);
    Player().m_JobInfo->Add(777, Job::JobCreate(2200));
    (*Player().m_DrugCollection) = {true};
    (*Player().m_CookingCollection) = {{true}};
    SaveClass::DataSave();

    // As many records as dungeons, but one of a dungeon that is gone and none of the first.
    GameMain::m_ClearData.RemoveAt(0);
    // The count stays right, so a check of the count alone would find nothing to mend.
    GameMain::m_ClearData.Insert(0, MakeRef<ClearData>(kUnknownDungeon));
    GameMain::m_ClearData[1]->nMission = {1, 1, 0};
    SaveClass::ClearSave();
    Restart();

    const OrderedMap<Ref<Job>>& jobs = *Player().m_JobInfo;
    EXPECT_EQ(jobs.Count(), GameMain::m_JobMaster_dic.Count());
    EXPECT_FALSE(jobs.GetOr(777));
    // The missing job is back at level 1, whereas the current job below keeps its level 3.
    EXPECT_EQ(jobs.GetOr(2100)->m_nJobLevel, 1);
    EXPECT_EQ(GameMain::PlayerUnit()->m_clsJob, jobs.GetOr(Job::kStartingJob));
    EXPECT_EQ(GameMain::PlayerUnit()->m_clsJob->m_nJobLevel, 3);

    EXPECT_EQ(Player().m_DrugCollection->Count(), GameMain::m_DrugMaster.Count());
    EXPECT_TRUE((*Player().m_DrugCollection)[0]);
    EXPECT_EQ(Player().m_CookingCollection->Count(), GameMain::m_FoodMaster.Count());
    // The saved row had one flag; it is kept and the row is filled up with false.
    EXPECT_EQ((*Player().m_CookingCollection)[0], (Array<bool>{true, false}));

    // Known records keep their order and missing ones go to the end: with masters 0, 1, 2 the
    // result is 1, 2, 0.
    List<int> expected = MasterDungeons();
    expected.Remove(kFirstDungeon);
    expected.Add(kFirstDungeon);
    EXPECT_EQ(RecordedDungeons(), expected);
    EXPECT_EQ(ClearData::GetFromMaster(MasterDungeons()[1])->nMission, (Array<int>{1, 1, 0}));
    // The mended records have also been written back, as the file now has one for each dungeon.
    EXPECT_EQ(SaveClass::ClearLoad()->Count(), GameMain::m_DungeonMaster.Count());
}

TEST_F(Startup, UnreadableRecordsAreSetAsideAndStartAfresh)
{
    StartNewGame();
    WriteFile("clear.dat", "garbled");
    Restart();
    EXPECT_EQ(RecordedDungeons(), MasterDungeons());
    // The damaged file is moved to a fixed name, without a time stamp, and no new one is written
    // in its place yet.
    EXPECT_EQ(files::Read(File("clear.dat_error")), "garbled");
    EXPECT_FALSE(SaveClass::Exists(SaveClass::kClearFile));
}

TEST_F(Startup, AResumedRunBuildsTheSameFloorAndKeepsTheCheckpointsPlayer)
{
    StartNewGame();
    EnterFirstDungeon();
    // Taken before the restart, to show that the floor is built again with the same layout.
    const List<Pos> landmarks = Landmarks();
    const std::string music = GameMain::m_BgmSource->clip;

    // The checkpoint's player was written before the recipe book grew.
    GameMain::PlayerUnit()->m_strName = "チェック";
    *Player().m_DrugCollection = {};
    // Resuming moves on to the next floor, so a checkpoint at 0 brings the run back to floor 1.
    GameMain::m_AdvInf->m_nNowFloor = 0;
    // The changes above go to the checkpoint and not to player.dat, so finding the new name after
    // the restart shows which player was used.
    SaveClass::TempSave(*GameMain::m_AdvInf);
    Restart();

    EXPECT_EQ(GameMain::m_gameMode, GameMain::C_MODE_DUNGEON);
    EXPECT_EQ(GameMain::m_AdvInf->m_nNowFloor, 1);
    EXPECT_EQ(Landmarks(), landmarks);
    // The name comes from the checkpoint, and the emptied recipe book has been filled up to the
    // size of the master.
    EXPECT_EQ(GameMain::PlayerUnit()->m_strName, "チェック");
    EXPECT_EQ(Player().m_DrugCollection->Count(), GameMain::m_DrugMaster.Count());
    EXPECT_EQ(GameMain::m_BgmSource->clip, music);
    EXPECT_FALSE(Shown("DungeonMenu") || Shown("MenuFoot"));
}

// Each reads, or not, but none can be resumed: every start would break on it.
TEST_F(Startup, ACheckpointThatCannotBeResumedIsDroppedWithAnAlert)
{
    enum Fault { kGarbled, kGoneDungeon, kNoPlayer, kNoSuchFloor };
    for (const Fault fault : {kGarbled, kGoneDungeon, kNoPlayer, kNoSuchFloor}) {
        SCOPED_TRACE(fault);
        // Each fault gets an empty data folder and a new game, so nothing left by the previous
        // round can help or hinder it.
        Quit();
        fs::remove_all(DataFolder());
        fs::create_directory(DataFolder());
        StartNewGame();

        AdventureData run;
        GameMain::m_PlayerData->m_CardUseCnt = MakeRef<OrderedMap<int>>();
        run.m_nDungeonId = fault == kGoneDungeon ? kUnknownDungeon : kFirstDungeon;
        // Resuming adds one: 0 leads to floor 1, which exists, but -3 leads to -2.
        run.m_nNowFloor = fault == kNoSuchFloor ? -3 : 0;
        // The checkpoint takes its player from GameMain, so clearing that for the length of the
        // save writes one without a player. The reference held here keeps the object alive until
        // it is put back.
        const Ref<PlayerData> player = GameMain::m_PlayerData;
        if (fault == kNoPlayer)
            GameMain::m_PlayerData = nullptr;
        SaveClass::TempSave(run);
        GameMain::m_PlayerData = player;
        if (fault == kGarbled)
            WriteFile("temp.dat", "garbled");
        Restart();

        EXPECT_EQ(GameMain::m_gameMode, GameMain::C_MODE_MENU);
        EXPECT_EQ(ShownAlert(9), "一時データ破損");
        EXPECT_FALSE(SaveClass::Exists(SaveClass::kTempFile));
        // Losing the checkpoint must not cost the player, who comes from player.dat.
        EXPECT_EQ(GameMain::PlayerUnit()->m_strName, "アカリ");
        EXPECT_EQ(GameMain::m_BgmSource->clip, "Sound/BGM/town22");
        EXPECT_TRUE(Shown("DungeonMenuButton_000"));
    }
}

TEST_F(Startup, AMissingMasterFileHoldsTheLoadingScreenOnItsTable)
{
    StartNewGame();
    ShipMasterFile("Job.txt", std::nullopt);
    const std::string log = Load();
    EXPECT_EQ(scene::Name(), "loading");
    // The text names the table being read, so it shows where loading stopped.
    EXPECT_EQ(Driver::TextOf("InfText"), "職業ﾃﾞｰﾀ読込中");
    EXPECT_THAT(log, testing::HasSubstr("Job.txt"));
    TakeErrors();
}

TEST_F(Startup, ADungeonThatCannotBeBuiltHoldsTheLoadingScreenAndIsNamed)
{
    StartNewGame();
    std::string dungeons = ShippedText("Dungeon.txt");
    const std::size_t secondLine = dungeons.find('\n') + 1;
    dungeons.insert(secondLine, "FL\t1\tx\n");
    ShipMasterFile("Dungeon.txt", dungeons);
    const std::string log = Load();
    EXPECT_EQ(scene::Name(), "loading");
    EXPECT_EQ(Driver::TextOf("InfText"), "ﾀﾞﾝｼﾞｮﾝﾃﾞｰﾀ読込中");
    EXPECT_THAT(log, testing::HasSubstr("Dungeon.txt"));
    EXPECT_THAT(log, testing::HasSubstr("line 2"));
    TakeErrors();
}

TEST_F(Startup, ABadRowEndsItsTableAndTheGameGoesOn)
{
    StartNewGame();
    std::string legends = ShippedText("Legend.txt");
    std::size_t third = 0;
    for (int line = 0; line < 2; ++line)
        third = legends.find('\n', third) + 1;
    legends.insert(third, "x\tbad\n");
    ShipMasterFile("Legend.txt", legends);
    const std::string log = Load();
    ASSERT_TRUE(WaitFor([] { return scene::Name() == "gamemain"; }));
    // The two rows before the bad one stay and the rest of the file is not used. Unlike a bad
    // dungeon row, this does not stop the start.
    EXPECT_EQ(GameMain::m_LegendMaster.Count(), 2);
    EXPECT_FALSE(GameMain::m_DungeonMaster.Empty());
    EXPECT_THAT(log, testing::HasSubstr("Legend.txt"));
    EXPECT_THAT(log, testing::HasSubstr("line 3"));
    TakeErrors();
}

} // namespace
