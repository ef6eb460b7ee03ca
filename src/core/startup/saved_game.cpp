/*
 * Loads the player, the clear records and the checkpoint of a run, and fits them to the master
 * tables, which must be built before. LoadPlayer adds whatever a new or older save lacks.
 * LoadRecords matches the records to the dungeons. ResumeRun comes after LoadPlayer, because it
 * puts the run's own player in place of the loaded one, or leaves that one standing if the run
 * fails.
 */
#include "core/startup/saved_game.h"

#include "core/adventure_data.h"
#include "core/clear_data.h"
#include "core/dungeon_data.h"
#include "core/game_main.h"
#include "core/job.h"
#include "core/player_data.h"
#include "core/save_class.h"
#include "engine/base/debug.h"
#include "units/unit_data.h"

#include <fmt/format.h>

namespace {

constexpr int kFallbackPortrait = 21;
constexpr int kStartingSkill = 10000;
constexpr int kSecondTierJobs[] = {2100, 2200, 2300, 2400, 2500};
constexpr int kDishesPerRecipe = 2;

// One record for each master job, with the progress of the saved one where there is one.
void RebuildJobs(PlayerData& player)
{
    // Takes the old map out and leaves an empty one to fill, so the result follows the master
    // table. Saved jobs 1, 2, 3 against master jobs 2, 3, 4 keep the progress of 2 and 3, create 4
    // and drop 1.
    const Ref<OrderedMap<Ref<Job>>> saved = std::exchange(player.m_JobInfo, MakeRef<OrderedMap<Ref<Job>>>());
    Ref<Job>& current = player.m_PlayerUnit->m_clsJob;
    for (const auto& master : GameMain::m_JobMaster_dic) {
        const int id = master.key;
        const Ref<Job> progress = saved ? saved->GetOr(id) : nullptr;
        const Ref<Job> job = progress ? progress->JobDataMove(id) : Job::JobCreate(id);
        player.m_JobInfo->Add(id, job);
        // current refers to the unit's own pointer. Without this the unit would go on using the
        // old record, apart from the one in the map.
        if (progress && current->m_nJobId == id)
            current = job;
    }
}

void PrepareJobs(PlayerData& player)
{
    // Has to be read first, since RebuildJobs always leaves a map behind.
    const bool isNew = !player.m_JobInfo;
    RebuildJobs(player);
    if (!isNew)
        return Job::JobRelease();

    player.m_PlayerUnit->m_clsJob = PlayerData::GetJobInfo(Job::kStartingJob);
    player.m_PlayerUnit->m_clsJob->m_nSelectFlg = Job::C_JOB_STATUS_OKSELECT;
    for (const int id : kSecondTierJobs)
        PlayerData::GetJobInfo(id)->m_nSelectFlg = Job::C_JOB_STATUS_DISPONLY;
}

void PrepareSkills(PlayerData& player)
{
    // The dictionary doubles as a mark that the starting skill was given, so a player gets it here
    // only once.
    if (player.m_SkillUse_dic)
        return;
    player.m_SkillUse_dic = MakeRef<OrderedMap<bool>>();
    player.m_PlayerUnit->m_arrSkillNo.Add(kStartingSkill);
}

// Returns the object that the player holds, new or old, so changes through the reference reach the
// save data.
template <class T> T& Existing(Ref<T>& container)
{
    if (!container)
        container = MakeRef<T>();
    return *container;
}

template <class T> void Extend(List<T>& flags, int length)
{
    // Lengthens but does not shorten: 3 flags and a length of 5 give 5, while 7 flags stay 7.
    flags.Resize(std::max(flags.Count(), length));
}

// The recipe books may have grown since the save was written.
void PrepareCollections(PlayerData& player)
{
    Existing(player.m_ItemRecord);
    Existing(player.m_MonsterRecord);
    Existing(player.m_LegendRecord);
    Extend(Existing(player.m_DrugCollection), GameMain::m_DrugMaster.Count());
    Extend(Existing(player.m_CookingCollection), GameMain::m_FoodMaster.Count());
    // Runs after the outer list has grown, so the new recipes get their flags as well.
    for (Array<bool>& dishes : *player.m_CookingCollection)
        Extend(dishes, kDishesPerRecipe);
}

void LoadPortrait(UnitData& unit)
{
    unit.m_sprImage = GameMain::PortraitSheet(unit.m_nImageIndex);
}

bool Resume(const Ref<AdventureData>& run)
{
    GameMain::m_AdvInf = run;
    // Mode and player are switched below, after Reboot has returned. If it throws, clearing
    // m_AdvInf is enough here to go on with the player from LoadPlayer.
    try {
        run->Reboot();
    } catch (const std::exception& error) {
        debug::Log(fmt::format("the run in dungeon {} cannot be resumed: {}", run->m_nDungeonId, error.what()));
        GameMain::m_AdvInf = nullptr;
        return false;
    }
    GameMain::m_gameMode = GameMain::C_MODE_DUNGEON;
    // The run carries a player of its own, which has not been through LoadPlayer, so collections
    // and portrait are prepared again.
    GameMain::m_PlayerData = run->m_TempPlayer;
    PrepareCollections(*GameMain::m_PlayerData);
    LoadPortrait(*GameMain::PlayerUnit());
    return true;
}

} // namespace

void saved_game::LoadPlayer()
{
    const Ref<PlayerData> loaded = SaveClass::DataLoad();
    GameMain::m_PlayerData = loaded ? loaded : PlayerData::Unnamed(kFallbackPortrait);

    PlayerData& player = *GameMain::m_PlayerData;
    PrepareJobs(player);
    PrepareSkills(player);
    LoadPortrait(*player.m_PlayerUnit);
    PrepareCollections(player);
}

void saved_game::LoadRecords()
{
    const Ref<List<Ref<ClearData>>> loaded = SaveClass::ClearLoad();
    // A file that exists but gave no records is moved away before a later save can write over it;
    // a missing one needs nothing.
    if (!loaded && SaveClass::Exists(SaveClass::kClearFile))
        SaveClass::SetAside(SaveClass::kClearFile);

    List<Ref<ClearData>>& records = GameMain::m_ClearData;
    records = loaded ? *loaded : List<Ref<ClearData>>();
    // With records for 1, 2 and 9 and dungeons 1, 2 and 3, this drops 9 and the loop below adds 3.
    const int dropped =
        records.RemoveIf([](const Ref<ClearData>& entry) { return !DungeonData::GetFromMaster(entry->nDungeonId); });
    for (const Ref<DungeonData>& dungeon : GameMain::m_DungeonMaster)
        if (!ClearData::GetFromMaster(dungeon->m_nDungeonId))
            records.Add(MakeRef<ClearData>(dungeon->m_nDungeonId));
    // Added entries alone cause no save, since the next start would make them again.
    if (dropped > 0)
        SaveClass::TryClearSave();
}

bool saved_game::ResumeRun()
{
    if (!SaveClass::Exists(SaveClass::kTempFile))
        return false;
    if (const Ref<AdventureData> run = SaveClass::TempLoad(); run && Resume(run))
        return true;

    // Reached both when the checkpoint cannot be read and when Reboot fails. Deleting it keeps the
    // next start from meeting the same broken run.
    MessageData(9, "一時データ破損", "ダンジョン探索一時データが破損しているため、探索開始前の状態まで戻します")
        .DispMessage();
    SaveClass::TempDelete();
    return false;
}
