#include "core/game_main.h"
#include "core/player_data.h"
#include "core/save_class.h"
#include "playtest/driver.h"
#include "playtest/prepared.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

// The player's save with everything open: all jobs, a full bag and bank. The headless host does not sync
// the disk, so this is the backup copy, the writing of the new file and its rename.
void SavePlayer(benchmark::State& state)
{
    const TemporaryFolder folder;
    Driver game(folder.Path(), 0);
    prepared::RichSave(game);
    GameMain::m_arrDispMessage.Clear();
    for (auto _ : state)
        SaveClass::DataSave();
    if (!GameMain::m_arrDispMessage.Empty())
        state.SkipWithError("the save failed");
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(folder.Path() / "player.dat"));
    state.counters["bank"] = GameMain::m_PlayerData->m_BankItemArray.Count();
}
BENCHMARK(SavePlayer)->Unit(benchmark::kMillisecond);

} // namespace
