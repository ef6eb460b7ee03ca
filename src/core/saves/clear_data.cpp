/*
 * Turns the current run into a record and files it in its dungeon's ranking. CreateNowPlayData
 * fills the record step by step from the run, the unit and the bag; scoring has to come after the
 * progress, gold and adventurer steps, because it reads the clear mark, the gold difference and
 * the level they set. AddPlayData then merges the stars earned and keeps the list sorted by score
 * and limited in length.
 */
#include "core/clear_data.h"

#include "actions/item_data.h"
#include "core/adventure_data.h"
#include "core/dungeon_data.h"
#include "core/game_main.h"
#include "core/job.h"
#include "core/player_data.h"
#include "core/status.h"
#include "engine/base/clock.h"
#include "units/unit_data.h"

#include <fmt/format.h>

namespace {

using PlayData = ClearData::PlayData;

constexpr int kBonusPerLevel = 100;
constexpr int kClearBonus = 1000;
constexpr int kNoIcon = -1;

// The floors done count only the current loop, so a looped run is never a cleared one.
void NoteProgress(PlayData& record, const AdventureData& run)
{
    // The floor the player stands on is not done yet: a dungeon of 10 floors counts as cleared
    // only when m_nNowFloor has reached 11.
    const int floorsDone = run.m_nNowFloor - 1;
    int floors = run.m_NowDungeonData->LastFloor();
    if (run.m_nDungeonId == DungeonData::kLoopingDungeon)
        floors += DungeonData::kFloorsPerLoop * run.m_DungeonLoopCnt;

    record.m_nDungeonId = run.m_nDungeonId;
    record.m_strFloor = fmt::format("{}/{}", floorsDone, floors);
    record.m_bClear = floorsDone == floors;
    record.m_lTurn = run.m_lNowTurn;
    record.m_nEndReason = run.m_Reason;
}

void NoteGold(PlayData& record, const AdventureData& run, const UnitData& unit)
{
    record.m_lFinalGold = unit.m_clsBaseStatus->m_lGold;
    // CalcBagGold reads the current player's bag and equipment, so the record must be made while
    // the player still holds what the run yielded. Bringing 500 gold and items worth 200, then
    // ending with 800 and 100, gives sums of 700 and 900 and an m_lSumGold of 200; a loss is
    // negative.
    record.m_lFinalItemGold = AdventureData::CalcBagGold();
    record.m_lFinalSumGold = record.m_lFinalGold + record.m_lFinalItemGold;
    record.m_lBringGold = run.m_lIniGold;
    record.m_lBringItemGold = run.m_lInItemGold;
    record.m_lBringSumGold = record.m_lBringGold + record.m_lBringItemGold;
    record.m_lSumGold = record.m_lFinalSumGold - record.m_lBringSumGold;
}

void NoteAdventurer(PlayData& record, const UnitData& unit)
{
    const Status& s = *unit.m_clsRealStatus;
    record.m_strName = unit.m_strName;
    record.m_nLevel = s.m_nLevel;
    record.m_nJobId = unit.m_clsJob->m_nJobId;
    record.m_lExp = s.m_lExp;
    record.m_nStatusArray = {s.m_nStr, s.m_nVit, s.m_nDex, s.m_nAgi, s.m_nInt, s.m_nMnd, s.m_nLuc};
    record.m_nSkillArray.AddAll(unit.m_arrSkillNo);
}

void NoteBelongings(PlayData& record, const PlayerData& player)
{
    for (int slot = 0; slot < GameMain::C_EQUIPE_NUM; ++slot) {
        const Ref<ItemData> item = player.m_PlayerUnit->m_arrEquipe[slot];
        // An empty slot is still recorded, without a name and with kNoIcon, so an index in these
        // arrays remains the slot number.
        record.m_strEquipNameArray[slot] = item ? std::optional(item->GetName()) : std::nullopt;
        record.m_nEquipImageArray[slot] = item ? item->m_nImageIndex : kNoIcon;
    }
    for (const Ref<ItemData>& item : player.m_BagItemArray) {
        record.m_strBagNameArray.Add(item->GetName());
        record.m_nBagImageArray.Add(item->m_nImageIndex);
    }
}

void Score(PlayData& record, const DungeonData& dungeon)
{
    // Without a clear, the gold difference is the whole score and no star is set here.
    record.m_lScore = record.m_lSumGold;
    if (!record.m_bClear)
        return;
    record.m_lLevelGold = std::int64_t{record.m_nLevel} * kBonusPerLevel;
    record.m_lClearGold = kClearBonus;
    record.m_lScore += record.m_lLevelGold + record.m_lClearGold;
    // A clear at level 20 adds 2000 and 1000 to the gold difference. The first star comes with the
    // clear itself, the second needs a score above 0, so a loss of exactly 3000 at that level
    // misses it.
    record.m_nMission = {1, record.m_lScore > 0, record.m_lScore > dungeon.m_nSLankScore};
}

} // namespace

Ref<PlayData> PlayData::CreateNowPlayData()
{
    const AdventureData& run = *GameMain::m_AdvInf;
    const auto record = MakeRef<PlayData>();
    NoteProgress(*record, run);
    NoteGold(*record, run, *GameMain::PlayerUnit());
    NoteAdventurer(*record, *GameMain::PlayerUnit());
    NoteBelongings(*record, *GameMain::m_PlayerData);
    Score(*record, *run.m_NowDungeonData);
    record->m_strRegistDate = Clock::Format(Clock::Ticks(), "%Y/%m/%d %H:%M:%S");
    return record;
}

Ref<ClearData> ClearData::GetFromMaster(int index)
{
    return GameMain::m_ClearData.FindIf(
        [index](const Ref<ClearData>& records) { return records->nDungeonId == index; });
}

Ref<PlayData> ClearData::AddPlayData()
{
    clsLastData = PlayData::CreateNowPlayData();
    for (int star = 0; star < kStarCount; ++star)
        if (clsLastData->m_nMission[star] == 1)
            nMission[star] = 1;

    // The first record that scores no higher marks the place, which keeps the list descending and
    // puts a newcomer ahead of its equals: with 900, 500 and 300, a new 500 goes to index 1.
    const int place =
        clsPlayDatas.IndexIf([this](const auto& older) { return older->m_lScore <= clsLastData->m_lScore; });
    clsPlayDatas.Insert(place >= 0 ? place : clsPlayDatas.Count(), clsLastData);
    // Cutting after the insertion drops the lowest score, which may be the new record; clsLastData
    // still holds it.
    if (clsPlayDatas.Count() > C_MAX_PLAYDATA)
        clsPlayDatas.Resize(C_MAX_PLAYDATA);
    return clsLastData;
}
