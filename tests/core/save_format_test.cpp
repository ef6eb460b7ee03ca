#include "core/adventure_data.h"
#include "core/game_main.h"
#include "core/player_data.h"
#include "core/save_class.h"
#include "playtest/prepared.h"
#include "support/dungeon_test.h"
#include "units/friend_data.h"
#include "units/unit_data.h"

#include <cstdlib>
#include <fstream>

namespace {

namespace fs = std::filesystem;

constexpr int kSlime = DungeonTest::kSlime;
constexpr int kPlainDungeon = DungeonTest::kPlainDungeon;

class SaveFormat : public GameTest {
protected:
    // The stand-alone reader of the record format, next to the journeys in the build folder.
    fs::path Checker() const { return host.ResourceFolder().parent_path() / "test-tools" / "nrbf_check.py"; }

    // Whether the reader parses every byte of the file, resolves every reference and finds the root's
    // class named as expected.
    ::testing::AssertionResult Reads(std::string_view file, std::string_view rootClass) const
    {
        const fs::path output = DataFolder() / "checked.txt";
        const std::string command = "/usr/bin/python3 -B '" + Checker().string() + "' '" +
                                    (DataFolder() / file).string() + "' >'" + output.string() + "' 2>&1";
        const int status = std::system(command.c_str());
        std::ifstream in(output);
        const std::string said((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (status != 0)
            return ::testing::AssertionFailure() << said;
        if (said.find(": " + std::string(rootClass) + " (") == std::string::npos)
            return ::testing::AssertionFailure() << "another root: " << said;
        return ::testing::AssertionSuccess();
    }
};

// A save with every job, cards, goods in bag and bank, pets, and a run in progress whose follower is also
// the player's pet: all four files are read by a reader that knows nothing of the game.
TEST_F(SaveFormat, AnIndependentReaderParsesAllFourFiles)
{
    prepared::RichSave(*this);
    PlayerData& player = *GameMain::m_PlayerData;
    const Ref<FriendData> pet = FriendData::CreateFriendData(kSlime, FriendData::C_DIV_TAIM, 0, {});
    pet->m_FriendUnit->m_strName = std::string(100, 'x') + "スライム"; // a length of more than seven bits
    player.m_FriendArray.Add(pet);
    player.m_SkillUse_dic->Set(1, true);
    player.m_SkillUse_dic->Set(2, false);
    player.m_CardUseCnt = MakeRef<OrderedMap<int>>();
    player.m_CardUseCnt->Set(player.m_BaseDeckArray[0], 3);
    player.m_ItemRecord->Clear();
    player.m_MonsterRecord = nullptr;
    SaveClass::DataSave();
    SaveClass::OptionSave();
    SaveClass::ClearSave();
    AdventureData run(kPlainDungeon);
    run.m_Ticks = -5'000'000'000;
    run.m_FriendArray.Add(pet);
    SaveClass::TempSave(run);

    EXPECT_TRUE(Reads("player.dat", "PlayerData"));
    EXPECT_TRUE(Reads("option.dat", "OptionData"));
    EXPECT_TRUE(Reads("clear.dat", "System.Collections.ArrayList"));
    EXPECT_TRUE(Reads("temp.dat", "AdventureData"));
}

// The reader is no rubber stamp: a file cut short or with bytes after its end is refused.
TEST_F(SaveFormat, TheReaderRefusesABrokenFile)
{
    StartNewGame();
    std::ifstream in(DataFolder() / "player.dat", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (const std::string& broken :
         {bytes.substr(0, bytes.size() / 2), bytes.substr(0, bytes.size() - 1), bytes + '\0'}) {
        std::ofstream(DataFolder() / "broken.dat", std::ios::binary) << broken;
        EXPECT_FALSE(Reads("broken.dat", "PlayerData")) << broken.size() << " of " << bytes.size() << " bytes";
    }
}

} // namespace
