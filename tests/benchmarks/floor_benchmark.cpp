/*
 * Times how long a 60 x 60 map takes to be built for each layout pattern from 1 to 8. The master
 * files are read and the floor's settings filled in before the loop, so that only the making of
 * the map is measured.
 */
#include "core/game_main.h"
#include "floor/map_data.h"
#include "playtest/driver.h"

#include <benchmark/benchmark.h>

namespace {

// A floor of the largest size, well stocked from the last story dungeon. The argument is the pattern.
void FloorGenerate(benchmark::State& state)
{
    constexpr int kDungeon = 500;
    const TemporaryFolder folder;
    Driver game(folder.Path(), 0);
    game.Launch("loading");
    // GetFromMaster needs the dungeon master, which fills while the game loads.
    if (!game.WaitFor([] { return !GameMain::m_DungeonMaster.Empty(); }))
        return state.SkipWithError("the master files were not read");

    DungeonData::FloorInf floor;
    floor.m_MapPattern = int(state.range(0));
    floor.m_MapWidth = floor.m_MapHeight = 60;
    floor.m_RoomNum = 9;
    floor.m_EnemeyNum = 30;
    floor.m_TrapNum = floor.m_ItemNum = 10;
    const MapData::Objects& templates = DungeonData::GetFromMaster(kDungeon)->m_DungeonObject;

    for (auto _ : state) {
        const auto map = MakeRef<MapData>();
        map->MapCreate(5, floor, templates);
        benchmark::DoNotOptimize(map->m_InitPos);
    }
}
BENCHMARK(FloorGenerate)->DenseRange(1, 8)->Unit(benchmark::kMillisecond);

} // namespace
