#include "core/adventure_data.h"
#include "core/game_main.h"
#include "core/player_data.h"
#include "core/popups.h"
#include "core/status.h"
#include "engine/base/debug.h"
#include "engine/scene/scene.h"
#include "floor/dungeon_object.h"
#include "floor/map_data.h"
#include "floor/trap_data.h"
#include "play/game_disp.h"
#include "playtest/driver.h"
#include "playtest/script.h"
#include "units/friend_data.h"
#include "units/unit_data.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <fstream>
#include <sstream>

namespace {

// A run on floors of 60 x 60 with 30 enemies and 2 allies. The player and the allies are kept alive.
class BusyRun : private TemporaryFolder, public Driver {
public:
    BusyRun() : Driver(Path(), 0)
    {
        constexpr int kDungeon = 1, kSlime = 1;
        Launch();
        std::ifstream newGame(host.ResourceFolder().parent_path() / "journeys/new-game.txt");
        std::ostringstream output;
        RunScript(*this, newGame, output);

        GameMain::m_AdvInf = MakeRef<AdventureData>(kDungeon);
        for (Ref<DungeonData::FloorInf>& band : GameMain::m_AdvInf->m_NowDungeonData->m_FloorInf) {
            band = band->Clone();
            band->m_MapWidth = band->m_MapHeight = 60;
            band->m_MapPattern = 1;
            band->m_RoomNum = 9;
            band->m_EnemeyNum = 30;
            band->m_TrapNum = band->m_MapOption = 0;
        }
        GameMain::m_gameMode = GameMain::C_MODE_DUNGEON;
        Wait(3);
        for (int i = 0; i < 2; ++i) {
            const Pos pos = *DungeonObject::CheckUnitSet(GameMain::PlayerUnit()->m_clsPos);
            const Ref<FriendData> ally =
                FriendData::CreateFriendData(kSlime, FriendData::C_DIV_SAMON, FriendData::C_AI_PET_COME, pos);
            ally->CreateObject("Ally", ally->Tint(), true);
            GameMain::Map()->m_FriendArray.Add(ally);
        }
        TrapData::MoveFloor();
        Wait(2);
    }

    // The player steps whenever the last cycle is over: to and fro, or wherever there is room.
    void WalkFrame()
    {
        if (!GameDisp::m_EnemyTurn) {
            const Ref<UnitData> player = GameMain::PlayerUnit();
            Refresh(*player);
            for (const Ref<UnitData>& ally : GameMain::Map()->FriendUnits())
                Refresh(*ally);
            const int back = player->GetBackDir();
            for (int i = 0; i < 8 && !GameDisp::m_EnemyTurn; ++i)
                if (!GameMain::Map()->Cell(player->m_clsPos.GetToPos((back + i) % 8)).m_Trap)
                    GameMain::m_PlayerData->MoveExecute((back + i) % 8);
            GameDisp::ChangeTurn();
        }
        Wait();
    }

    void Report(benchmark::State& state) const
    {
        state.counters["enemies"] = GameMain::Map()->m_EnemyArray.Count();
        state.counters["allies"] = GameMain::Map()->m_FriendArray.Count();
        state.counters["turns"] = static_cast<double>(GameMain::m_AdvInf->m_lNowTurn);
        if (debug::ErrorCount() > 0 || GameMain::View()->m_DethsFlg)
            state.SkipWithError("the run went wrong");
    }

private:
    static void Refresh(UnitData& unit)
    {
        unit.m_clsBaseStatus->m_nMaxHp = 100000;
        unit.SetRealStatus();
        unit.m_clsRealStatus->m_nNowHp = unit.m_clsRealStatus->m_nMaxHp;
        unit.m_clsRealStatus->m_nNowStamina = unit.m_clsRealStatus->m_nMaxStamina;
    }
};

// One frame of game and engine while walking, without drawing.
void DungeonFrame(benchmark::State& state)
{
    BusyRun run;
    for (auto _ : state)
        run.WalkFrame();
    run.Report(state);
}
BENCHMARK(DungeonFrame)->Iterations(1200)->Unit(benchmark::kMillisecond);

// The same frame, drawn at 800 x 1280 in software.
void DungeonDraw(benchmark::State& state)
{
    BusyRun run;
    run.host.watching = true;
    run.WalkFrame();
    for (auto _ : state)
        run.WalkFrame();
    run.Report(state);
}
BENCHMARK(DungeonDraw)->Iterations(300)->Unit(benchmark::kMillisecond);

// From the stairs' yes to the end of the new view's first frame. The headless host does not sync the disk.
void FloorChange(benchmark::State& state)
{
    BusyRun run;
    for (auto _ : state) {
        state.PauseTiming();
        GameMain::m_AdvInf->m_nNowFloor = 1;
        popups::Open("Prefab/StairsMessage", "StairsMessage");
        run.Wait();
        run.PressAt(run.Aim("StairsMessage/Yes"));
        state.ResumeTiming();
        run.Release();
    }
    if (GameMain::m_AdvInf->m_nNowFloor != 2 || !GameMain::View()->m_PlayerObject)
        state.SkipWithError("the floor did not change");
    run.Report(state);
}
BENCHMARK(FloorChange)->Iterations(50)->Unit(benchmark::kMillisecond);

// Kibibytes resident, from the kernel's account of this process.
double ResidentKiB()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:"))
            return std::stod(line.substr(6));
    return 0;
}

// 200 floors, each drawn and walked for a few frames: what stays resident after the first 20, after 110 and at
// the end.
void FloorsResident(benchmark::State& state)
{
    constexpr int kFloors = 200, kFramesOnEach = 10;
    BusyRun run;
    run.host.watching = true;
    for (auto _ : state) {
        for (int floor = 1; floor <= kFloors; ++floor) {
            GameMain::m_AdvInf->m_nNowFloor = 1;
            popups::Open("Prefab/StairsMessage", "StairsMessage");
            run.Wait();
            run.Tap("StairsMessage/Yes");
            for (int i = 0; i < kFramesOnEach; ++i)
                run.WalkFrame();
            if (floor == 20 || floor == 110 || floor == kFloors)
                state.counters[fmt::format("MiB_at_{}", floor)] = ResidentKiB() / 1024;
        }
    }
    run.Report(state);
}
BENCHMARK(FloorsResident)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
