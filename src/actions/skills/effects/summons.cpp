// Dolls, summoned monsters and objects, and skills that move all allies at once.

#include "actions/skills/effects.h"
#include "actions/skills/steps.h"
#include "core/job.h"
#include "floor/map_data.h"
#include "play/game_disp.h"
#include "units/friend_data.h"

#include <fmt/format.h>

namespace skills {
namespace {

struct DollKind {
    int portrait;
    int behaviour;
    int sight;
};

// The position in this list is the skill's m_nExtraValue, which SummonDoll uses as an index and
// also passes to the choice of job. Reordering the entries would change which doll a skill makes.
const Array<DollKind> kDolls{
    {54, FriendData::C_AI_DOLL_ATTACK, 4}, {6, FriendData::C_AI_DOLL_MAGIC, 5}, {97, FriendData::C_AI_DOLL_DEFENCE, 2}};
constexpr Vec2 kDollSize{35, 40};
constexpr int kPortraitSheets = 0;

constexpr int kSpeciesRaisedByMind = 1000;

// Numbered by how many allies there are now, so it must be called before the new one is added:
// with three allies the name is ObjectFrend_03.
std::string NextChipName()
{
    return fmt::format("ObjectFrend_{:02}", GameMain::Map()->m_FriendArray.Count());
}

// m_nItemNum creatures of the species m_nItemId, with the behaviour m_nExtraValue.
void Summon(const SkillUse& use, int kind, const std::string& verb)
{
    const SkillData& skill = use.skill;
    // A single creature is wanted on the cell ahead; two or more are gathered around the user's
    // own cell.
    const Pos wanted = skill.m_nItemNum >= 2 ? use.from->m_clsPos : use.from->GetForwordPos();
    for (int count = 0; count < skill.m_nItemNum; ++count) {
        const std::optional<Pos> cell = FriendData::CheckSummon("モンスター", FriendData::C_DIV_SAMON, wanted);
        // Stops at the first creature that finds no cell. Those already placed stay.
        if (!cell)
            return;

        const Ref<FriendData> ally = FriendData::CreateFriendData(skill.m_nItemId, kind, skill.m_nExtraValue, *cell);
        // One species grows with its summoner: Mnd 52 passes 10, as the division drops the rest.
        if (skill.m_nItemId == kSpeciesRaisedByMind)
            UnitData::LevelUpProc(ally->m_FriendUnit, nullptr, Stats(use.from).m_nMnd / 5, false);
        ally->m_next_floor_flg = skill.m_nExtraValue == FriendData::C_AI_NIGURUMA ? 1 : 0;
        ally->m_FriendId = FriendData::CreateFriendId();
        ally->CreateObject(NextChipName(), kWhite, false);
        Log(ally->m_FriendUnit->GetName_Color() + "を" + verb + "した");
        // Added last, after the name has been taken from the count, so that the next creature in
        // the loop gets the next number.
        GameMain::Map()->m_FriendArray.Add(ally);
    }
}

// Goes by behaviour and not by how the ally was made, so any ally with one of the three doll
// behaviours counts.
bool BehavesLikeDoll(const Ref<FriendData>& ally)
{
    return kDolls.Any([&](const DollKind& kind) { return kind.behaviour == ally->m_AINo; });
}

} // namespace

void SummonDoll(const SkillUse& use)
{
    // The cell is settled before anything is built, so a failed summoning leaves nothing behind.
    const std::optional<Pos> cell = FriendData::CheckSummon("人形", FriendData::C_DIV_DOLL, use.from->GetForwordPos());
    if (!cell)
        return;

    const DollKind& kind = kDolls[use.skill.m_nExtraValue];
    // The user's Dex and Int, along with the kind of doll, decide its job.
    const int job = Job::GetDollJobIndex(Stats(use.from).m_nDex, Stats(use.from).m_nInt, use.skill.m_nExtraValue);
    const Ref<FriendData> doll =
        FriendData::CreateFriendData("", FriendData::C_DIV_DOLL, job, *cell, kPortraitSheets, kind.portrait,
                                     kind.behaviour, kind.sight, kWhite, kDollSize);
    const Ref<UnitData> unit = doll->m_FriendUnit;
    // m_nJobNo counts from 0 and the name from 1, so job number 0 is shown as Type-1.
    unit->m_strName = fmt::format("{}Type-{}", use.skill.m_strName, unit->m_clsJob->m_nJobNo + 1);
    doll->m_FriendId = FriendData::CreateFriendId();
    doll->CreateObject(NextChipName(), kWhite, true);
    // Without the trait the flag is cleared; with it, the value from CreateFriendData stays.
    if (!use.from->HasTrait(Status::C_TYP_MAHOU_ITO))
        doll->m_next_floor_flg = 0;

    Log(unit->GetName_Color() + "を召喚した");
    // The doll is raised by the user's own level. Unlike in Summon, this comes after the object
    // has been created and announced.
    UnitData::LevelUpProc(unit, nullptr, Stats(use.from).m_nLevel, false);
    GameMain::Map()->m_FriendArray.Add(doll);
}

void SummonMonsters(const SkillUse& use)
{
    Summon(use, FriendData::C_DIV_SAMON, "召喚");
}

void PlaceObjects(const SkillUse& use)
{
    Summon(use, FriendData::C_DIV_OBJECT, "設置");
}

void DetonateDolls(const SkillUse&)
{
    const Ref<MapData> map = GameMain::Map();
    if (map->m_FriendArray.Empty())
        return Log("人形がいないため爆発は起きなかった");
    // One that a neighbour's blast has destroyed does not go off.
    for (const Ref<FriendData>& doll : map->m_FriendArray.Where(BehavesLikeDoll)) {
        // The loop runs over a filtered list of its own, so dolls that die on the way don't
        // disturb it.
        const Ref<UnitData>& unit = doll->m_FriendUnit;
        if (!unit->IsOnFloor())
            continue;
        // The doll dies before its blast, so it is already gone when the blast strikes the cells
        // around it. Its Int, read afterwards, sets the power.
        unit->DeathProc();
        SkillData::ExprodProc(unit->m_clsPos, SkillData::C_EXPLODE_DOLL, 1, Stats(unit).m_nInt);
    }
}

void HurryAllies(const SkillUse&)
{
    // Raises a flag and no more; no ally moves during this call.
    GameDisp::m_FriendSecondMove = true;
}

void RallyAllies(const SkillUse& use)
{
    // Comes before the check for allies, so a user with this trait gets it even when there is no
    // one to rally.
    if (use.from->HasTrait(Status::C_TYP_ONISHOGUN))
        GameDisp::ChancelTurnChange();
    if (GameMain::Map()->m_FriendArray.Empty())
        return Log("スキルの対象が存在しない");
    // m_nExtraValue is the id of the skill the allies are to use. An id the master doesn't know
    // leaves them idle.
    if (const Ref<SkillData> order = SkillData::GetSkillFromMaster(use.skill.m_nExtraValue))
        HaveAlliesUse(order, use.from);
}

} // namespace skills
