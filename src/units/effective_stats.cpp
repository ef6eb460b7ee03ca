// Passive skills and traits write into the block while it is being built, so the order of the stages matters.

#include "actions/card_data.h"
#include "actions/item_data.h"
#include "actions/item_effect.h"
#include "actions/skill_data.h"
#include "core/adventure_data.h"
#include "core/equipe_type_data.h"
#include "core/game_main.h"
#include "core/job.h"
#include "core/player_data.h"
#include "core/status.h"
#include "engine/base/numbers.h"
#include "floor/map_data.h"
#include "units/buff_data.h"
#include "units/equipment.h"
#include "units/friend_data.h"
#include "units/unit_data.h"

namespace {

constexpr int kTurnsPerStamina = 10;
constexpr int kCartCapacity = 10;
constexpr int kTrapAvoidancePerSlot = 15;

// Resets the block to the base stats but carries over current HP, current stamina and both effect
// lists, which exist only in the real block. The result is assigned into the same object, so the
// reference that SetRealStatus took beforehand stays valid.
void StartFromBase(UnitData& unit)
{
    Status& stats = *unit.m_clsRealStatus;
    const Ref<Status> fresh = unit.m_clsBaseStatus->Clone();
    fresh->m_nNowHp = stats.m_nNowHp;
    fresh->m_nNowStamina = stats.m_nNowStamina;
    fresh->m_arrBuffer = std::move(stats.m_arrBuffer);
    fresh->m_arrLongBuffer = std::move(stats.m_arrLongBuffer);
    stats = std::move(*fresh);
}

int TamersExperienceBonus(int jobId)
{
    switch (jobId) {
    case Job::C_BTN_JOB_TAMER:
    case Job::C_BTN_JOB_HUNTER:
    case Job::C_BTN_JOB_RYOUSHI: return 50;
    case Job::C_BTN_JOB_DRAGON:
    case Job::C_BTN_JOB_IEGA: return 75;
    case Job::C_BTN_JOB_MASTER: return 100;
    default: return 0;
    }
}

void ApplyAllyRules(UnitData& unit)
{
    const Ref<UnitData> player = GameMain::PlayerUnit();
    Status& stats = *unit.m_clsRealStatus;
    // The two sources add up: under a C_BTN_JOB_MASTER player with C_TYP_PET_EXP_UP, both rates
    // rise by 100 + 50 = 150.
    const int bonus =
        TamersExperienceBonus(player->m_clsJob->m_nJobId) + (player->HasTrait(Status::C_TYP_PET_EXP_UP) ? 50 : 0);
    stats.m_nGetExpRate += bonus;
    stats.m_nGetJobExpRate += bonus;

    // The rest needs the floor's list of allies. Without a map the rate bonus above still counts.
    if (!GameMain::m_AdvInf || !GameMain::m_AdvInf->m_NowMapData)
        return;
    // The ally's record is found by cell, so the unit's position must agree with the one in the
    // record.
    const Ref<FriendData> ally = GameMain::Map()->m_FriendArray.FindIf(
        [&](const Ref<FriendData>& other) { return other->m_FriendUnit->m_clsPos == unit.m_clsPos; });
    if (!ally)
        return;
    if (ally->m_FriendDiv == FriendData::C_DIV_TAIM && player->HasTrait(Status::C_TYP_RYOUKEN))
        stats.AddTypeList(Status::C_TYP_RYOUKEN);
    // Replaces the whole skill list according to the level. This has to come before the first
    // RunPassives, which walks that list.
    if (ally->m_ExpAddFlg == 1)
        unit.m_arrSkillNo = ally->SkillsAtLevel(stats.m_nLevel);
}

void ApplyHand(PlayerData& player, Status& stats)
{
    // Drops ids without a master entry from the hand itself, which lets the loop below use each
    // card without a null check.
    player.m_HandArray.RemoveIf([](int id) { return !CardData::GetFromMaster(id); });
    for (int id : player.m_HandArray) {
        const Ref<CardData> card = CardData::GetFromMaster(id);
        if (card->m_nCardType != CardData::C_TYPE_WAIT)
            continue;
        // Duplicates count one by one: three bag cards raise the limit by 3. Waiting cards of
        // other kinds change nothing here.
        if (card->m_nExtraValue == CardData::C_WAIT_BAG)
            ++player.m_BagItemMax;
        else if (card->m_nExtraValue == CardData::C_WAIT_NORMAL)
            stats.AddData(*card->m_clsStatus);
    }
}

// The limits live in PlayerData, outside the block that StartFromBase resets. They go back to
// their defaults first, or each rebuild would add the bag cards and the cart on top of the last
// result.
void ApplyPlayerRules(UnitData& unit)
{
    PlayerData& player = *GameMain::m_PlayerData;
    Status& stats = *unit.m_clsRealStatus;
    player.m_BagItemMax = PlayerData::C_BAG_DEFAULT_MAX;
    player.m_DeckMax = PlayerData::C_DECK_DEFAULT_MAX;
    stats.m_nWalkStamina = kTurnsPerStamina;
    stats.m_nRegene = 1;
    // Cleared before ApplyHand, so that traits brought by cards stay in the list. Equipment, links
    // and passives add theirs in later stages.
    stats.m_arrTypeList.Clear();
    unit.m_clsGrowStatus = MakeRef<Status>();
    ApplyHand(player, stats);
    // Works because StartFromBase has kept the long effects.
    if (stats.CheckLongBuffList(BuffData::C_LONG_NIGURUMA_EXE))
        player.m_BagItemMax += kCartCapacity;
}

// Adds flat stats, the equip effect and the additive and job traits of each worn item. The
// multiplying traits wait for MultiplyByEquipment, when the other additions are in.
void AddEquipment(const Ref<UnitData>& unit)
{
    for (const Ref<ItemData>& item : equipment::Worn(*unit)) {
        if (item->m_nItemId == 0)
            continue;
        unit->m_clsRealStatus->AddData(*item->m_clsRealStatus);
        if (item->m_nEffectIndex != ItemData::kNoEffect)
            ItemEffect::EffectExecute(item, unit, ItemEffect::C_TMG_EQUIPE);
        item->ExecuteEquipeTypeArray(unit, EquipeTypeData::C_TYPE_ADD);
        item->ExecuteEquipeTypeArray(unit, EquipeTypeData::C_TYPE_JOB);
    }
}

void MultiplyByEquipment(const Ref<UnitData>& unit)
{
    for (const Ref<ItemData>& item : equipment::Worn(*unit))
        if (item->m_nEffectIndex != ItemData::kNoEffect)
            item->ExecuteEquipeTypeArray(unit, EquipeTypeData::C_TYPE_MLP);
}

// A link lends stats and traits. It lends no rates: being mutual, it would feed them back at every rebuild.
Status LentByLink(const UnitData& linked, const BuffData& link)
{
    // Scaling is done on a copy, so the linked unit's own block is untouched.
    const Ref<Status> scaled = linked.m_clsRealStatus->Clone();
    if (link.m_clsStatus)
        scaled->MultipliedData(*link.m_clsStatus);

    Status lent;
    // Relies on the ids from STR to LUC being consecutive. Values outside that range stay as a new
    // Status has them.
    for (int stat = Status::C_SET_DAT_STR; stat <= Status::C_SET_DAT_LUC; ++stat)
        lent.SetData(stat, scaled->GetData(stat));
    lent.m_arrTypeList = scaled->m_arrTypeList;
    return lent;
}

void AddLinkedUnits(Status& stats)
{
    // Uses each linked unit's block as its own last rebuild left it; the partner is not rebuilt
    // from here. A link whose unit no longer exists lends nothing.
    for (const Ref<BuffData>& effect : stats.m_arrBuffer) {
        if (effect->m_nDiv != BuffData::C_DIV_PET_CONNECT)
            continue;
        for (const Weak<UnitData>& linked : effect->m_ConnectUnitArray)
            if (linked)
                stats.AddData(LentByLink(*linked.Lock(), *effect));
    }
}

// Runs the passive skills for one stage. SetRealStatus calls this four times with different
// timings, and each skill receives the timing. Ids without a master entry and skills that aren't
// passive are skipped.
void RunPassives(const Ref<UnitData>& unit, int timing)
{
    for (int id : unit->m_arrSkillNo) {
        const Ref<SkillData> skill = SkillData::GetSkillFromMaster(id);
        if (skill && skill->m_nSkillDiv == SkillData::C_SKILL_KIND_PSV)
            skill->ExecuteSkill(timing, unit, nullptr);
    }
}

void AddPerformance(Status& stats, const Status& boost)
{
    // Doubling on a copy keeps the effect's own status as it was. A boost of 3 strength thus gives
    // 6 at every rebuild, instead of 6, then 12. Mind and luck are added undoubled.
    const Ref<Status> added = boost.Clone();
    if (GameMain::PlayerUnit()->SingsAlong())
        for (int* stat : {&added->m_nStr, &added->m_nVit, &added->m_nInt, &added->m_nDex, &added->m_nAgi})
            *stat *= 2;
    stats.AddData(*added);
}

void AddEffects(Status& stats)
{
    for (const Ref<BuffData>& effect : stats.m_arrBuffer) {
        if (!effect->m_clsStatus)
            continue;
        if (effect->m_nDiv == BuffData::C_DIV_UPTURN_ADD || effect->m_nDiv == BuffData::C_DIV_DOWNTURN_ADD)
            stats.AddData(*effect->m_clsStatus->Clone());
        else if (effect->m_nDiv == BuffData::C_DIV_ENSOU_STATUS)
            AddPerformance(stats, *effect->m_clsStatus);
    }
}

// Only the listed kinds multiply. Each one works on the result of the one before it, so several
// effects compound. An effect of another kind may carry a status and is passed over here.
void MultiplyByEffects(Status& stats)
{
    static const List<int> kMultiplying{
        BuffData::C_DIV_UPTURN_MLP,   BuffData::C_DIV_DOWNTURN_MLP, BuffData::C_DIV_STONE,
        BuffData::C_DIV_DAINSLEIF,    BuffData::C_DIV_TYRFING,      BuffData::C_DIV_GRAP,
        BuffData::C_DIV_DRAGON_HEART, BuffData::C_DIV_DEAMON_SOUL,  BuffData::C_DIV_FORM_CHANGE,
        BuffData::C_DIV_FORM_DORAGON, BuffData::C_DIV_WIND_SWORD,   BuffData::C_DIV_KEIYAKU_CARD};
    for (const Ref<BuffData>& effect : stats.m_arrBuffer)
        if (effect->m_clsStatus && kMultiplying.Contains(effect->m_nDiv))
            stats.MultipliedData(*effect->m_clsStatus);
}

void ApplyForbiddenBook(Status& stats)
{
    if (stats.CheckTypeList(Status::C_TYP_DANGER_BOOK)) {
        // Rounds up, so a small value still gains: 15 becomes 17, and 1 becomes 2.
        stats.m_nInt = CeilToInt(stats.m_nInt * 1.1f);
        stats.m_nMnd = CeilToInt(stats.m_nMnd * 1.1f);
    }
}

// Works out the turns that one point of stamina lasts, starting from the 10 set in
// ApplyPlayerRules plus whatever later stages changed. With agility 25, the walking card and a
// curse total of 3: 10 + 2 + 5 - 2 = 15. One tiring effect halves that to 7, both to 3.
void SetWalkingStamina(const Ref<UnitData>& player)
{
    int curses = 0;
    for (const Ref<EquipeTypeData>& trait : equipment::TraitSlots(*player))
        curses += trait->ExecuteEquipeType(player, EquipeTypeData::C_TYPE_NOROI);

    int& turns = player->m_clsRealStatus->m_nWalkStamina;
    turns += player->m_clsRealStatus->m_nAgi / 10;
    if (PlayerData::ChecHandWaitCard(CardData::C_WAIT_WALK) != -1)
        turns += 5;
    turns -= CeilToInt(curses * 0.5f);
    for (int tiring : {BuffData::C_DIV_FORM_DORAGON, BuffData::C_DIV_ENSOU_PLAYER})
        if (player->CheckBuff(tiring))
            turns /= 2;
    // Curses and halving could otherwise bring it to zero or below.
    turns = std::max(turns, 1);
}

// The trait is worth one slot even when no worn item has a matching one: no slots give 15, one
// gives 15, three give 45.
void AddTrapAvoidance(UnitData& player)
{
    if (player.HasTrait(Status::C_TYP_TRAP_AVOID))
        player.m_clsRealStatus->m_nTrapRate +=
            kTrapAvoidancePerSlot * std::max(player.GetEquipeTypeNum(equipment::kTrapAvoidance), 1);
}

// Losing gear or an effect can leave current values above the new maximum, so they are cut here,
// last of all. HP gets no lower bound, while stamina and the stats stop at 0.
void Clamp(Status& stats)
{
    for (int stat = Status::C_SET_DAT_STR; stat <= Status::C_SET_DAT_LUC; ++stat)
        stats.SetData(stat, std::max(stats.GetData(stat), 0));
    stats.m_nNowHp = std::min(stats.m_nNowHp, stats.m_nMaxHp);
    stats.m_nNowStamina = std::max(std::min(stats.m_nNowStamina, stats.m_nMaxStamina), 0);
}

} // namespace

// Rebuilds the real block from the base, so bonuses from gear and effects are worked out anew
// rather than piled up. Additions come first, then multiplication, then the late passives, and the
// limits last. A stage moved across the multiplication changes the numbers.
void UnitData::SetRealStatus()
{
    const Ref<UnitData> self = Self();
    Status& stats = *m_clsRealStatus;

    StartFromBase(*this);
    if (IsFriend())
        ApplyAllyRules(*this);
    else if (IsPlayer())
        ApplyPlayerRules(*this);
    AddEquipment(self);
    AddLinkedUnits(stats);
    RunPassives(self, SkillData::C_TMG_STATUS_EQUIPE);
    // Comes after the equipment passives, which therefore run without the job's stats, and before
    // the multipliers, which include them.
    stats.AddData(*m_clsJob->m_clsIniStatus);
    // Must precede the multipliers: with 10 from the base and 5 from an effect, a doubling works
    // on 15.
    AddEffects(stats);
    RunPassives(self, SkillData::C_TMG_STATUS_1);
    MultiplyByEquipment(self);
    MultiplyByEffects(stats);
    RunPassives(self, SkillData::C_TMG_STATUS_2);
    ApplyForbiddenBook(stats);
    RunPassives(self, SkillData::C_TMG_STATUS_LAST);
    // Both read agility or traits that the last passives may still change.
    if (IsPlayer()) {
        SetWalkingStamina(self);
        AddTrapAvoidance(*this);
    }
    Clamp(stats);
}

void UnitData::PlayerStatusInit()
{
    Status& base = *m_clsBaseStatus;
    base.m_nLevel = 1;
    base.m_nNowHp = base.m_nMaxHp = 15;
    base.m_nNowStamina = base.m_nMaxStamina = 100;
    base.m_nStr = 3;
    base.m_nVit = base.m_nAgi = base.m_nDex = base.m_nInt = base.m_nMnd = base.m_nLuc = 2;
    base.m_lExp = 0;
    base.m_nGetExpRate = base.m_nGetJobExpRate = 0;

    // Before the rebuild, or the town would show and save what the last run's effects added.
    Status& stats = *m_clsRealStatus;
    stats.m_arrBuffer.Clear();
    stats.m_arrLongBuffer.Clear();
    SetRealStatus();
    // Filled after the rebuild, since only then does the maximum include gear and job. The rebuild
    // itself carries the old current values over.
    stats.m_nNowHp = stats.m_nMaxHp;
    stats.m_nNowStamina = stats.m_nMaxStamina;

    m_SkillCoolTime.Clear();
    SkillData::FormChangeSkillChange(Self(), BuffData::C_FORM_NORMAL);
    ClearAllMotions();
    m_DamageArray.Clear();
    m_CriticalFlg = false;
    GameMain::m_PlayerData->SetEye(PlayerData::kUnlimitedSight, PlayerData::C_EYE_DIV_SET);
}

bool UnitData::HasTrait(int trait) const
{
    // Reads the real block, so during a rebuild it sees just the traits that the stages so far
    // have added.
    return m_clsRealStatus->CheckTypeList(trait);
}
