/*
 * Turns experience into levels and levels into stats. GetExpProc only credits experience; the
 * LevelUpProc without a count then compares it with the table and raises the base level. Growth is
 * rolled from the job's rates and added to the base status, after which the real status is rebuilt
 * and HP refilled. Going down follows the same path with negative rolls and no refill.
 */
#include "core/adventure_data.h"
#include "core/dungeon_data.h"
#include "core/game_main.h"
#include "core/job.h"
#include "core/status.h"
#include "engine/base/numbers.h"
#include "engine/resources/template.h"
#include "play/game_disp.h"
#include "units/buff_data.h"
#include "units/unit_data.h"

#include <fmt/format.h>

namespace {

// Pairs a label with a pointer to its member, so that LogGrowth can print the stats in one loop.
// Maximum HP has a line of its own.
struct NamedStat {
    const char* label;
    int Status::*field;
};

// In the order of the log, which is not that of the rolls.
constexpr NamedStat kReportedStats[] = {{"STR", &Status::m_nStr}, {"VIT", &Status::m_nVit}, {"AGI", &Status::m_nAgi},
                                        {"DEX", &Status::m_nDex}, {"INT", &Status::m_nInt}, {"MND", &Status::m_nMnd},
                                        {"LUC", &Status::m_nLuc}};

// The experience above which a unit of this level rises.
int Threshold(int level)
{
    // The clamp lets callers pass a level outside the table: with 100 entries, level 120 reads
    // entry 99 and level -1 reads entry 0.
    return GameMain::m_ExpTable[std::clamp(level, 0, GameMain::m_ExpTable.Count() - 1)];
}

void LogGrowth(const std::string& who, int levels, const Status& growth, std::string (*coloured)(std::int64_t),
               const char* verb)
{
    std::string entry = fmt::format("{}レベルが  {} {}\n", who, coloured(levels), verb);
    entry += fmt::format("最大HPが {}{}\n", coloured(growth.m_nMaxHp), verb);
    for (const NamedStat& stat : kReportedStats)
        entry += fmt::format("{}が {} {}\n", stat.label, coloured(growth.*stat.field), verb);
    GameMain::SetMessageLog(entry);
}

// The base level has been raised already.
void Grow(const Ref<UnitData>& unit, int levels, Handle<Object> chip, bool logged)
{
    // The order matters: the real status is rebuilt from the raised base, and only then does the
    // refill read the new maximum HP.
    unit->m_clsBaseStatus->AddData(*UnitData::GetLevelUpStatus(unit, levels, logged));
    unit->SetRealStatus();
    unit->m_clsRealStatus->m_nNowHp = unit->m_clsRealStatus->m_nMaxHp;
    if (chip)
        Instantiate("Prefab/LevelUpPanele", chip);
}

// A level refills HP, and would bring back a player whose death dialog is open.
bool IsDeadPlayer(const UnitData& unit)
{
    return unit.IsPlayer() && GameMain::View() && GameMain::View()->m_DethsFlg;
}

} // namespace

void UnitData::GetExpProc(int nExp)
{
    Status& stats = *m_clsRealStatus;
    // The bonuses multiply and each step rounds up. With 10 points and a rate of 25, 12.5 becomes
    // 13; a buff of 50 makes that 19.5, so 20. In a dungeon that halves experience, 10 of them
    // count toward levels.
    int earned = CeilToInt((stats.m_nGetExpRate / 100.0f + 1) * nExp);
    if (const Ref<BuffData> bonus = GetBuffData(BuffData::C_DIV_EXPUP_CNT)) {
        bonus->CountDown();
        earned = CeilToInt((bonus->m_clsStatus->m_nGetExpRate + 100) / 100.0f * earned);
        BuffData::Delete(Self());
    }
    if (CheckBuff(BuffData::C_DIV_GYAKYO) && stats.m_nMaxHp > 0)
        earned = CeilToInt((2.0f - stats.m_nNowHp / stats.m_nMaxHp) * earned);

    const bool halved = GameMain::m_AdvInf->m_NowDungeonData->m_nLimit & DungeonData::kHalfExperience;
    const int gained = halved ? CeilToInt(earned * 0.5f) : earned;
    // The halving touches only m_lExp, which decides levels; m_lAllExp takes the full amount. Both
    // blocks are credited because LevelUpProc reads the real one, while the level changes below
    // write the base one.
    for (const Ref<Status>& block : {m_clsRealStatus, m_clsBaseStatus}) {
        block->m_lExp += gained;
        block->m_lAllExp += earned;
    }
    GameMain::SetMessageLog(GetName_Color() + "は" + GameMain::SetColor_Up(gained) + "の経験値を獲得した");
}

void UnitData::LevelUpProc(Ref<UnitData> ud, Handle<Object> clsParent, bool messageDisp)
{
    if (IsDeadPlayer(*ud))
        return;
    // A reference into the base status, so the loop raises the level in place, as Grow expects.
    int& level = ud->m_clsBaseStatus->m_nLevel;
    const int before = level;
    // One gain can bring several levels, which Grow then handles together. Experience must exceed
    // the entry: a unit at level 3 with more than entries 3 and 4 but not entry 5 stops at level
    // 5. The level cannot pass the table's count here.
    while (level < GameMain::m_ExpTable.Count() && ud->m_clsRealStatus->m_lExp > Threshold(level))
        ++level;
    // Without this, every gain of experience would refill HP.
    if (level == before)
        return;
    Grow(ud, level - before, clsParent, messageDisp);
    GameMain::PlaySe(GameMain::C_SE_LEVELUP);
}

void UnitData::LevelUpProc(Ref<UnitData> ud, Handle<Object> clsParent, int nUpNum, bool messageDisp)
{
    if (IsDeadPlayer(*ud))
        return;
    // Sets the experience that just reaches the new level. From level 5 with nUpNum 2 it is entry
    // 6, and the unit becomes level 7.
    if (nUpNum > 0)
        ud->m_clsBaseStatus->m_lExp = Threshold(ud->m_clsBaseStatus->m_nLevel + nUpNum - 1);
    EnemyLevelUpProc(ud, clsParent, nUpNum, messageDisp);
}

// Leaves experience alone and plays no sound. A negative count is treated as 0, which adds no
// stats but still refills HP.
void UnitData::EnemyLevelUpProc(Ref<UnitData> ud, Handle<Object> clsParent, int nUpNum, bool messageDisp)
{
    const int levels = std::max(nUpNum, 0);
    ud->m_clsBaseStatus->m_nLevel += levels;
    Grow(ud, levels, clsParent, messageDisp);
}

void UnitData::LevelDownProc(Ref<UnitData> ud, Handle<Object> clsParent)
{
    Status& base = *ud->m_clsBaseStatus;
    // The level drops first, so the entry read is that of the new level: from 8 to 7 it is entry
    // 7. As a rise needs more than the entry, the unit does not climb back at once.
    base.m_lExp = Threshold(--base.m_nLevel);
    base.AddData(*GetLevelDownStatus(ud, 1));
    ud->SetRealStatus();
    if (clsParent)
        Instantiate("Prefab/LevelDownPanel", clsParent);
    GameMain::PlaySe(GameMain::C_SE_LEVELDOWN);
}

Ref<Status> UnitData::GetLevelUpStatus(const Ref<UnitData>& ud, int nUp, bool messageDisp)
{
    const Status& job = *ud->m_clsJob->m_clsGrwRate;
    // A unit's own growth rates are optional. They are added to the job's before the roll, so 70
    // and 50 act as one rate of 120.
    const Ref<Status> extra = ud->m_clsGrowStatus ? ud->m_clsGrowStatus : MakeRef<Status>();
    const auto growth = MakeRef<Status>();
    for (int level = 0; level < nUp; ++level)
        for (int stat : kGrowingStats)
            growth->AddData(stat, GetGrwStatus(job.GetData(stat) + extra->GetData(stat)));
    if (messageDisp)
        LogGrowth(ud->GetName_Color() + "は", nUp, *growth, GameMain::SetColor_Up, "上がった");
    return growth;
}

// The loss is rolled afresh from the job's rates, so losing a level need not take away exactly
// what gaining it gave.
Ref<Status> UnitData::GetLevelDownStatus(const Ref<UnitData>& ud, int nUp)
{
    const auto loss = MakeRef<Status>();
    for (int stat : kGrowingStats)
        loss->AddData(stat, -GetGrwStatus(ud->m_clsJob->m_clsGrwRate->GetData(stat)));
    LogGrowth("", nUp, *loss, GameMain::SetColor_Down, "下がった");
    return loss;
}

// Each full 100 of the rate is a certain point and the rest is the chance of one more: 250 gives
// 2, and a third on Roll(50).
int UnitData::GetGrwStatus(int rate)
{
    return rate / 100 + (GameMain::Roll(rate % 100) ? 1 : 0);
}

const List<int> UnitData::kGrowingStats{Status::C_SET_DAT_MHP, Status::C_SET_DAT_STR, Status::C_SET_DAT_VIT,
                                        Status::C_SET_DAT_DEX, Status::C_SET_DAT_AGI, Status::C_SET_DAT_INT,
                                        Status::C_SET_DAT_MND, Status::C_SET_DAT_LUC};
