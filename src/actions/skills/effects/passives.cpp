// Passive skills. They write into the stats that UnitData::SetRealStatus is building.

#include "actions/skills/belongings.h"
#include "actions/skills/effects.h"

namespace skills {
namespace {

// Adjusts a unit's stats for the skills it has, in passes whose order matters: a later pass works
// on the numbers left by the earlier ones. Most effects read and write the same Stats(use.from),
// either adding the skill's factors, multiplying by them, or deriving a bonus from level, mind,
// curses or what is held. Weapon conditions go through the two counting helpers here. A few write
// elsewhere: to the player's bag and deck limits, or to the unit's growth status.
int CountHeldOfKind(const Ref<UnitData>& unit, int weaponKind)
{
    return HeldItems(unit).CountIf([&](const Ref<ItemData>& item) { return item->m_nItemDivWepon == weaponKind; });
}

// True of empty hands too.
bool HoldsOnly(const Ref<UnitData>& unit, int weaponKind)
{
    // A dagger and a shield give 1 against 2, so the unit does not hold only daggers.
    return CountHeldOfKind(unit, weaponKind) == HeldItems(unit).Count();
}

// The three grades of the skill are told apart by their base chance.
int AgilityBonusToTraps(int baseChance, int agility)
{
    // Whole-number division with a cap: at a base chance of 30, agility 80 gives 10 and anything
    // from 160 up gives 20.
    switch (baseChance) {
    case 10: return std::min(agility, 20);
    case 30: return std::min(agility / 8, 20);
    case 50: return std::min(agility / 15, 30);
    default: return 0;
    }
}

} // namespace

// The first pass

// What the equipment gives to one stat goes, halved, to the stat whose factor is 1.
void ShiftEquipmentStat(const SkillUse& use)
{
    int source = Status::C_SET_DAT_NHP;
    int destination = Status::C_SET_DAT_NHP;
    // A factor of 1 marks the destination and any other non-zero factor the source. If several
    // stats qualify for one role, the last one wins.
    for (int stat = Status::C_SET_DAT_STR; stat <= Status::C_SET_DAT_LUC; ++stat)
        if (const int factor = use.Factors().GetData(stat); factor != 0)
            (factor == 1 ? destination : source) = stat;

    for (const Ref<ItemData>& item : use.from->m_arrEquipe) {
        if (!item)
            continue;
        const int bonus = item->m_clsRealStatus->GetData(source);
        // Halved in whole numbers for each item: a bonus of 15 adds 7 to the destination and takes
        // the full 15 from the source.
        Stats(use.from).AddData(destination, bonus / 2);
        Stats(use.from).AddData(source, -bonus);
    }
}

// The additive pass

void AddFactors(const SkillUse& use)
{
    Stats(use.from).AddData(use.Factors());
}

void AvoidTraps(const SkillUse& use)
{
    // The factor picks the grade here, and AddFactors then adds that same factor as the base
    // chance: grade 30 with agility 80 comes to 10 + 30.
    Stats(use.from).m_nTrapRate += AgilityBonusToTraps(use.Factors().m_nTrapRate, Stats(use.from).m_nAgi);
    AddFactors(use);
}

void WidenBag(const SkillUse& use)
{
    // Goes to PlayerData and not to the unit's stats, so it widens the player's bag whoever has
    // the skill.
    GameMain::m_PlayerData->m_BagItemMax += use.skill.m_nItemNum;
}

void WidenDeck(const SkillUse&)
{
    GameMain::m_PlayerData->m_DeckMax += 10;
}

// An empty hand is a fist.
void WeaponMastery(const SkillUse& use)
{
    const int kind = use.skill.m_nWeponDiv;
    // Fewer than two held items count as a free fist, so holding one sword does not stop fist
    // mastery. Two matching weapons still add the factors once.
    const bool hasFist = kind == ItemData::C_WEP_DIV_FIST && HeldItems(use.from).Count() < 2;
    if (hasFist || CountHeldOfKind(use.from, kind) > 0)
        AddFactors(use);
}

void TwoHandedMastery(const SkillUse& use)
{
    if (HeldItems(use.from).Any([](const Ref<ItemData>& item) { return item->m_nItemDivHand == ItemData::C_HAND_TWO; }))
        AddFactors(use);
}

void BareHanded(const SkillUse& use)
{
    if (HoldsOnly(use.from, ItemData::C_WEP_DIV_FIST))
        Stats(use.from).m_nStr += Stats(use.from).m_nLevel;
}

void Unarmoured(const SkillUse& use)
{
    if (!use.from->m_arrEquipe[UnitData::C_EQP_BODY])
        Stats(use.from).m_nVit += Stats(use.from).m_nLevel;
}

void HpByLevel(const SkillUse& use)
{
    Stats(use.from).m_nMaxHp += Stats(use.from).m_nLevel;
}

void Regenerate(const SkillUse& use)
{
    Stats(use.from).m_nRegene += 3;
}

void SlowHunger(const SkillUse& use)
{
    // Sets the value instead of changing it, so adjustments made before this are lost.
    // WondrousRecovery subtracts 8 from the same field: after this it leaves 7, before this it has
    // no effect.
    Stats(use.from).m_nWalkStamina = 15;
}

void Assassin(const SkillUse& use)
{
    // Without the first test empty hands would pass, since HoldsOnly compares 0 with 0.
    if (!HeldItems(use.from).Empty() && HoldsOnly(use.from, ItemData::C_WEP_DIV_DAGGER))
        Stats(use.from).AddTypeList(Status::C_TYP_KILLING);
}

void GrantTrait(const SkillUse& use)
{
    Stats(use.from).AddTypeList(use.skill.m_nExtraValue);
}

void WondrousRecovery(const SkillUse& use)
{
    GrantTrait(use);
    Stats(use.from).m_nWalkStamina -= 8;
}

void Growth(const SkillUse& use)
{
    // Created on first use; later calls add to the same object.
    if (!use.from->m_clsGrowStatus)
        use.from->m_clsGrowStatus = MakeRef<Status>();
    use.from->m_clsGrowStatus->AddData(use.Factors());
}

// The multiplying pass

void MultiplyByFactors(const SkillUse& use)
{
    Stats(use.from).MultipliedData(use.Factors());
}

void MultiplyAndSaveStamina(const SkillUse& use)
{
    MultiplyByFactors(use);
    Stats(use.from).m_nStaminaRate -= 50;
}

void MultiplyAndGrantTrait(const SkillUse& use)
{
    MultiplyByFactors(use);
    GrantTrait(use);
}

void MultiplyAndHunger(const SkillUse& use)
{
    MultiplyByFactors(use);
    // This reads the value left by the earlier passes: 15 becomes 6.
    Stats(use.from).m_nWalkStamina = DivideUp(Stats(use.from).m_nWalkStamina, 2.5f);
}

void DualWield(const SkillUse& use)
{
    // Exactly two of the kind: one alone gets nothing.
    if (CountHeldOfKind(use.from, use.skill.m_nWeponDiv) == 2)
        MultiplyByFactors(use);
}

void FeedOnCurses(const SkillUse& use)
{
    // Three curses give a factor of 30 to each stat from strength to luck.
    const int percent = 10 * CountCurses(use.from);
    Status factors;
    for (int stat = Status::C_SET_DAT_STR; stat <= Status::C_SET_DAT_LUC; ++stat)
        factors.SetData(stat, percent);
    Stats(use.from).MultipliedData(factors);
}

void DivineMind(const SkillUse& use)
{
    // Whole-number division: a mind below 20 adds nothing, and 95 adds 4.
    for (int stat = Status::C_SET_DAT_STR; stat <= Status::C_SET_DAT_INT; ++stat)
        Stats(use.from).AddData(stat, Stats(use.from).m_nMnd / 20);
}

// All in whole numbers: any wound gives the full bonus, and only hundreds of a factor count.
void HardenWhenHurt(const SkillUse& use)
{
    Status& stats = Stats(use.from);
    // At full HP the quotient is 1 and hurt is 0; at 99 of 100 the quotient is 0 and hurt is 1.
    // The max keeps a maximum of 0 from being a divisor.
    const int hurt = 1 - stats.m_nNowHp / std::max(stats.m_nMaxHp, 1);
    // A factor of 100 doubles vitality when hurt, 40 to 80, while 50 divides down to 0 and changes
    // nothing.
    stats.m_nVit += stats.m_nVit * (use.Factors().m_nVit / 100) * hurt;
    stats.m_nMnd += stats.m_nMnd * (use.Factors().m_nMnd / 100) * hurt;
}

void LoneWolf(const SkillUse& use)
{
    // This is the player's own friend list, not the list on the map that the pet skills walk.
    if (GameMain::m_PlayerData->m_FriendArray.Empty())
        MultiplyByFactors(use);
}

// The last pass

void RegenerateByMind(const SkillUse& use)
{
    // Comes last so that it sees the mind left by the adding and multiplying passes; 57 gives 5.
    Stats(use.from).m_nRegene += Stats(use.from).m_nMnd / 10;
}

} // namespace skills
