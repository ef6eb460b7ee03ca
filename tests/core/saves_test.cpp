/*
 * Checks what SaveClass writes to and reads back from the data folder: the player, the options,
 * the clear records and the checkpoint of a run. A test starts a game, changes the live state in
 * GameMain, saves, and compares a freshly loaded object with it. Failures are provoked by Block,
 * which puts a filled folder where a file has to go. Their outcome is read from the queue of
 * alerts in GameMain::m_arrDispMessage and from the names of the files left behind.
 */
#include "core/clear_data.h"
#include "core/equipe_type_data.h"
#include "core/job.h"
#include "core/option_data.h"
#include "core/save_class.h"
#include "engine/base/clock.h"
#include "support/dungeon_test.h"
#include "units/buff_data.h"

#include <fstream>

namespace {

namespace fs = std::filesystem;

constexpr int kHerb = 0;
constexpr int kDagger = 1202;
constexpr int kSlime = 1;

class Saves : public DungeonTest {
protected:
    // Hides DungeonTest::Player(), which gives the unit on the floor; tests that need that one
    // must qualify the name.
    static PlayerData& Player() { return *GameMain::m_PlayerData; }

    fs::path File(std::string_view name) const { return DataFolder() / name; }

    // A folder with something in it cannot be written over, moved onto or removed.
    void Block(std::string_view name) const { fs::create_directories(File(name) / "in the way"); }

    // The order is whatever the directory iterator gives, so callers may count or filter the names
    // but not rely on their positions.
    List<std::string> FilesStartingWith(std::string_view prefix) const
    {
        List<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(DataFolder()))
            if (const std::string name = entry.path().filename().string(); name.starts_with(prefix))
                names.Add(name);
        return names;
    }

    // Seconds are the finest unit, so two calls within one second give the same stamp.
    static std::string Stamp() { return Clock::Format(Clock::Ticks(), "%Y%m%d%H%M%S"); }

    // Goes through a full load, with the backup copy that this makes, and leaves GameMain's live
    // player alone. The file must be readable, as the result is dereferenced at once.
    static std::string SavedName() { return SaveClass::DataLoad()->m_PlayerUnit->m_strName; }

    static List<std::string> AlertTitles()
    {
        List<std::string> titles;
        for (const MessageData& alert : GameMain::m_arrDispMessage)
            titles.Add(alert.strTitle);
        return titles;
    }
};

// The current job is an entry of the job map, a pet is both the player's and a follower, and a trait
// points back at its item: each comes back as one object.
TEST_F(Saves, TheCheckpointKeepsSharingCyclesAndTheDifferenceBetweenNullAndEmpty)
{
    StartNewGame();
    const Ref<ItemData> dagger = ItemData::Create(kDagger, false);
    // The trait is built for this dagger and refers back to it, which closes the cycle that the
    // checkpoint has to keep.
    dagger->m_arrSlot = {GameMain::m_EquipeTypeMaster[0]->CreateEquipeType(dagger)};
    Player().m_BagItemArray.Add(dagger);
    const Ref<FriendData> pet = FriendData::CreateFriendData(kSlime, FriendData::C_DIV_TAIM, 0, {});
    Player().m_FriendArray.Add(pet);
    // An empty map here, a cleared one and a null one below give the reader both states to tell
    // apart.
    Player().m_CardUseCnt = MakeRef<OrderedMap<int>>();
    Player().m_ItemRecord->Clear();
    Player().m_MonsterRecord = nullptr;

    AdventureData run;
    run.m_nDungeonId = 0;
    // Below the 32-bit minimum of -2,147,483,648, so a value cut to 32 bits or read as unsigned
    // would not compare equal.
    run.m_Ticks = -5'000'000'000;
    run.m_FriendArray.Add(pet);
    SaveClass::TempSave(run);
    const Ref<AdventureData> read = SaveClass::TempLoad();

    ASSERT_TRUE(read);
    PlayerData& player = *read->m_TempPlayer;
    EXPECT_EQ(read->m_Ticks, -5'000'000'000);
    // Compares references, not contents: two equal copies of the pet would fail here.
    EXPECT_EQ(read->m_FriendArray[0], player.m_FriendArray.Last());
    EXPECT_EQ(player.m_PlayerUnit->m_clsJob, player.m_JobInfo->GetOr(Job::kStartingJob));
    const Ref<ItemData> item = player.m_BagItemArray.Last();
    EXPECT_EQ(item->m_arrSlot[0]->m_EquipeItem.Lock(), item);
    EXPECT_EQ(item->m_nItemId, kDagger);
    EXPECT_TRUE(player.m_ItemRecord && player.m_ItemRecord->Empty());
    EXPECT_FALSE(player.m_MonsterRecord);
    EXPECT_FALSE(read->m_NowDungeonData || read->m_NowMapData);
    // Pictures are not carried by the checkpoint, so the loaded unit has none set.
    EXPECT_FALSE(player.m_PlayerUnit->m_sprImage.Any([](const Sprite& picture) { return bool(picture); }));
}

TEST_F(Saves, AFailedWriteLeavesTheOldFileWholeAndABackup)
{
    StartNewGame();
    // The save goes through this name before it touches player.dat, so blocking it fails the write
    // while the old file is still whole.
    Block("player.dat.new");
    GameMain::PlayerUnit()->m_strName = "ユウ";
    SaveClass::DataSave();

    EXPECT_EQ(AlertTitles(), List<std::string>{"セーブ失敗"});
    // The old name comes from the file; the live player is already called ユウ.
    EXPECT_EQ(SavedName(), "アカリ");
    ASSERT_EQ(FilesStartingWith("save_player").Count(), 1);

    // The way is clear again, and the wait lets the clock move on, as backups are told apart by
    // time stamp.
    fs::remove_all(File("player.dat.new"));
    Wait(40);
    SaveClass::DataSave();
    EXPECT_EQ(SavedName(), "ユウ");
    // The earlier backup stays; a save removes only its own.
    EXPECT_EQ(FilesStartingWith("save_player").Count(), 1);
    // The dot at the end of the prefix leaves player.dat itself out of the count, so this finds
    // just leftovers such as player.dat.new.
    EXPECT_EQ(FilesStartingWith("player.dat.").Count(), 0);
}

// Renaming the player, a pet, recolouring or upgrading all save in the middle of a run.
TEST_F(Saves, ASaveDuringARunLeavesOutTheStatusEffectsButKeepsThem)
{
    StartRun();
    DungeonTest::Player()->SetBuff(nullptr, "毒", BuffData::C_DIV_POISON, nullptr, 10, 0);
    DungeonTest::Player()->m_strName = "ユウ";
    SaveClass::DataSave();

    EXPECT_TRUE(GameMain::m_arrDispMessage.Empty());
    // The poison must still be on the live unit after the save, although the loaded copy below has
    // no effects at all.
    EXPECT_TRUE(DungeonTest::Player()->CheckBuff(BuffData::C_DIV_POISON));
    const Ref<PlayerData> saved = SaveClass::DataLoad();
    EXPECT_EQ(saved->m_PlayerUnit->m_strName, "ユウ");
    EXPECT_TRUE(saved->m_PlayerUnit->m_clsRealStatus->m_arrBuffer.Empty());
}

TEST_F(Saves, OnlyAFailedReadIsAFailedLoad)
{
    StartNewGame();
    // An older copy that cannot be removed, then a copy that cannot be made.
    Block("load_older");
    EXPECT_EQ(SavedName(), "アカリ");
    // Rebuilds the name of the copy that the load above has just made. Replacing that copy with a
    // filled folder makes the next load in the same second fail to copy, which must not count as a
    // failed load.
    const std::string copy = "load_player." + Stamp();
    fs::remove(File(copy));
    Block(copy);
    EXPECT_EQ(SavedName(), "アカリ");
    EXPECT_TRUE(GameMain::m_arrDispMessage.Empty());
    // The blocked names are filled folders, which fs::remove would refuse; remove_all clears them
    // along with plain copies.
    for (const std::string& name : FilesStartingWith("load"))
        fs::remove_all(File(name));

    // A rescue copy is never taken for an older copy to remove.
    std::ofstream(File("load_player.20240101000000_error")) << "kept";
    for (int load = 0; load < 2; ++load) {
        Wait(40);
        EXPECT_EQ(SavedName(), "アカリ");
    }
    // The rescue copy and one plain copy: the second load has removed the plain copy of the first.
    EXPECT_EQ(FilesStartingWith("load").Count(), 2);
    EXPECT_TRUE(fs::exists(File("load_player.20240101000000_error")));

    Wait(40);
    std::ofstream(File("player.dat"), std::ios::trunc) << "not a save";
    EXPECT_FALSE(SaveClass::DataLoad());
    EXPECT_EQ(AlertTitles(), List<std::string>{"ロード失敗"});
    const List<std::string> left = FilesStartingWith("load");
    // Two rescue copies, the old one and the one of the garbled file just read, and one plain
    // copy.
    EXPECT_EQ(left.Count(), 3);
    EXPECT_EQ(left.CountIf([](const std::string& name) { return name.ends_with("_error"); }), 2);
}

TEST_F(Saves, ARunWhoseCheckpointCannotBeWrittenDoesNotStart)
{
    StartNewGame();
    Block("temp.dat");
    // Remembered so that the refused start can be shown to leave the base experience rate as it
    // was.
    const int bonus = GameMain::PlayerUnit()->m_clsBaseStatus->m_nGetExpRate;
    Tap("DungeonMenuButton_000");
    Tap("DungeonMessage/Yes");
    Wait(2);

    EXPECT_EQ(GameMain::m_gameMode, GameMain::C_MODE_MENU);
    EXPECT_FALSE(GameMain::m_AdvInf);
    EXPECT_EQ(GameMain::PlayerUnit()->m_clsBaseStatus->m_nGetExpRate, bonus);
    EXPECT_TRUE(Shown("AlertMessage_0"));
    EXPECT_FALSE(Shown("DungeonMessage"));
}

TEST_F(Saves, AFailedWriteOfTheRecordsIsReportedToWhoeverGoesOn)
{
    StartNewGame();
    Block("clear.dat");
    // The first form reports failure by its result, the second by throwing. Together the two calls
    // leave a single alert.
    EXPECT_FALSE(SaveClass::TryClearSave());
    EXPECT_THROW(SaveClass::ClearSave(), SaveClass::WriteError);
    EXPECT_EQ(AlertTitles(), List<std::string>{"セーブ失敗"});
}

TEST_F(Saves, TheOptionsComeBackAsSavedOrAsTheDefaults)
{
    StartNewGame();
    GameMain::m_OptionData->m_SE_Volume = 0.25f;
    GameMain::m_OptionData->m_UI_Map->m_DispFlag = false;
    SaveClass::OptionSave();
    const Ref<OptionData> read = SaveClass::OptionLoad();
    EXPECT_EQ(read->m_SE_Volume, 0.25f);
    // The map option is reachable by name and through the array; after loading, both must still
    // lead to one object, or a change through one would be missed by the other.
    EXPECT_EQ(read->m_UIOptionArray[OptionData::C_OPT_MAP], read->m_UI_Map);
    EXPECT_FALSE(read->m_UIOptionArray[OptionData::C_OPT_MAP]->m_DispFlag);

    // A choice that no screen offers makes the whole set unreadable.
    GameMain::m_OptionData->m_SpeedNo = 7;
    SaveClass::OptionSave();
    // The default 0.5 and not the saved 0.25: one bad choice discards the good values too.
    EXPECT_EQ(SaveClass::OptionLoad()->m_SE_Volume, 0.5f);

    SaveClass::OptionDelete();
    EXPECT_EQ(SaveClass::OptionLoad()->m_SE_Volume, 0.5f);
    // Loading the defaults does not write a file.
    EXPECT_FALSE(SaveClass::Exists(SaveClass::kOptionFile));
}

} // namespace
