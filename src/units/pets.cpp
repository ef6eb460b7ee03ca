/*
 * Readies a tamed monster to fight beside the player: rolls its growth rates and skill list, makes
 * the item that calls it, and puts it on the floor. Each successful call rebuilds the unit from
 * m_IniStatus at level 1, then grants levels according to its job level. Experience won later goes
 * through LevelUpProc, which also hands out the skills drawn by SkillSet. SkillSet reads
 * m_AttackType, so that must be settled first.
 */
#include "actions/item_data.h"
#include "actions/item_effect.h"
#include "core/game_main.h"
#include "core/job.h"
#include "core/status.h"
#include "floor/dungeon_object.h"
#include "floor/map_data.h"
#include "units/enemy_data.h"
#include "units/friend_data.h"
#include "units/unit_data.h"

#include <fmt/format.h>

namespace {

constexpr int kMostPetsOut = 2;
constexpr int kDefaultSight = 3;

// A calling item has no row of its own: it is an ordinary item, rewritten.
constexpr int kCallItemModel = 1000;
constexpr int kCallItemKind = 99;
constexpr int kCallItemIcon = 155;

// A pet learns one skill of each pool: four passives, then an active that suits its attack.
const List<List<int>> kPassivePools{
    {0, 4, 8, 12, 16, 20, 24, 28, 39},
    {1, 5, 9, 13, 17, 21, 25, 29, 40},
    {2, 6, 10, 14, 18, 22, 26, 30, 41},
    {200, 201, 202, 203, 204, 207, 210, 114, 402, 405, 406, 408, 430, 1521, 1306, 1307, 1531},
};
const List<int> kCasterPool{40009, 40021, 12008, 12009, 40025, 13513, 13543};
const List<int> kFighterPool{10000, 10005, 12008, 13500, 13506, 13507};

int DrawFrom(const List<int>& pool)
{
    // Next leaves out its upper bound, so the index ends at Count() - 1; a pool needs at least one
    // entry.
    return pool[GameMain::rnd.Next(0, pool.Count())];
}

} // namespace

void FriendData::CallPet(Pos pos, const Ref<ItemData>& /*clsItem*/)
{
    List<Ref<FriendData>>& allies = GameMain::Map()->m_FriendArray;
    // Only allies whose flag is 1 fill a place, and a successful call sets that flag below. Both
    // refusals return before the pet itself is changed.
    if (allies.CountIf([](const Ref<FriendData>& ally) { return ally->m_ExpAddFlg == 1; }) >= kMostPetsOut) {
        GameMain::SetMessageLog("テイムモンスターは２体までしか同時に行えません");
        return;
    }
    const std::optional<Pos> cell = DungeonObject::CheckUnitSet(pos);
    if (!cell) {
        GameMain::SetMessageLog(m_FriendUnit->GetName_Color() + "の呼び出しに失敗した");
        return;
    }

    m_FriendUnit->m_clsPos = *cell;
    LevelInit();
    m_ExpAddFlg = 1;
    if (m_InitEye == 0)
        m_InitEye = kDefaultSight;
    m_Eye = m_InitEye;
    CreateObject(fmt::format("ObjectFrend_{:02}", allies.Count()), Tint(), true);
    GameMain::SetMessageLog(m_FriendUnit->GetName_Color() + "を呼び出した");
    // LevelInit put the unit at level 1 without touching its job, so job level 5 asks for 4
    // level-ups.
    UnitData::LevelUpProc(m_FriendUnit, nullptr, m_FriendUnit->m_clsJob->m_nJobLevel - 1, false);
    allies.Add(Self());
}

Ref<ItemData> FriendData::CreateCallItem() const
{
    const Ref<ItemData> item = ItemData::Create(kCallItemModel, false);
    // The texts copy the name as it is now; renaming the pet later does not reach an item already
    // made.
    item->m_strRealName = m_FriendUnit->m_strName + "呼び出しの玉";
    item->m_strRealComment = m_FriendUnit->m_strName + "を呼び出すための玉";
    item->m_nItemId = ItemData::kPetCallId;
    item->m_nSelPrice = 0;
    item->m_nEffectIndex = ItemEffect::C_EFT_CALL_MONSTER;
    item->m_nItemDivMain = ItemData::C_MAIN_DIV_ITEM;
    item->m_nItemDivSub = kCallItemKind;
    item->m_nImageIndex = kCallItemIcon;
    item->m_nFriendArrayIndex = m_FriendId;
    return item;
}

int FriendData::GetAttackType(int nAiNo)
{
    switch (nAiNo) {
    case EnemyData::C_AI_FIRE:
    case EnemyData::C_AI_HELFIRE:
    case EnemyData::C_AI_HIFIRE: return C_ATTACK_FIRE;
    case EnemyData::C_AI_POISON: return C_ATTACK_POISON;
    case EnemyData::C_AI_SUMI: return C_ATTACK_SUMI;
    case EnemyData::C_AI_LEVELDOWN: return C_ATTACK_LEVELDOWN;
    case EnemyData::C_AI_QUEEN: return C_ATTACK_ICE;
    default: return C_ATTACK_NORMAL;
    }
}

void FriendData::SetPetJobData()
{
    for (int stat : UnitData::kGrowingStats)
        m_FriendUnit->m_clsJob->m_clsGrwRate->AddData(stat, GameMain::rnd.Next(20, 201));
}

// The order of drawing is the order of learning, since SkillsAtLevel takes skills from the front:
// the active one comes last.
void FriendData::SkillSet()
{
    m_SkillNo.Clear();
    for (const List<int>& pool : kPassivePools)
        m_SkillNo.Add(DrawFrom(pool));
    const bool casts = m_AttackType == C_ATTACK_FIRE || m_AttackType == C_ATTACK_ICE;
    m_SkillNo.Add(DrawFrom(casts ? kCasterPool : kFighterPool));
}

void FriendData::LevelInit()
{
    UnitData& unit = *m_FriendUnit;
    // Levels change the base block, so a clone keeps m_IniStatus fit for the next call.
    unit.m_clsBaseStatus = m_IniStatus->Clone();
    Status& base = *unit.m_clsBaseStatus;
    base.m_nLevel = 1;
    base.m_lExp = 0;
    base.m_nGetExpRate = base.m_nGetJobExpRate = 0;
    unit.m_arrSkillNo.Clear();
    unit.SetRealStatus();
    // SetRealStatus carries the old current HP over, so the refill has to follow it.
    unit.m_clsRealStatus->m_nNowHp = unit.m_clsRealStatus->m_nMaxHp;
}

void FriendData::LevelUpProc(int nExp)
{
    m_FriendUnit->GetExpProc(nExp);
    UnitData::LevelUpProc(m_FriendUnit, m_FriendUnit->Chip(), true);

    List<int>& known = m_FriendUnit->m_arrSkillNo;
    const List<int> due = SkillsAtLevel(m_FriendUnit->m_clsRealStatus->m_nLevel);
    // Only the counts are compared: the known skills must be the front part of m_SkillNo. With one
    // known and three due, entries 1 and 2 are added.
    while (known.Count() < due.Count())
        known.Add(due[known.Count()]);
}

List<int> FriendData::SkillsAtLevel(int level) const
{
    List<int> skills = m_SkillNo;
    // The clamp keeps Resize from lengthening the list: a quotient of 7 with five skills drawn
    // still gives five.
    skills.Resize(std::clamp(level / kLevelsPerSkill, 0, skills.Count()));
    return skills;
}
