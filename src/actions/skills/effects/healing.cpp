// Heals and cures.

#include "actions/skills/effects.h"
#include "actions/skills/steps.h"
#include "floor/map_data.h"

namespace skills {
namespace {

// Restores HP around a caster or to the allies on the floor, and strips ailments from the user.
// Heal and WideHeal differ just in the radius they hand to HealWithin, which works out one amount
// from the caster's mind and uses it for the whole group. HealAllies takes a fixed amount from the
// skill's factors instead. Cure removes the effects whose m_nDiv is in this list, so a new ailment
// stays incurable by it until added here.
const List<int> kAilments{BuffData::C_DIV_POISON,  BuffData::C_DIV_PARALYZE,     BuffData::C_DIV_CONFUSE,
                          BuffData::C_DIV_NOTMOVE, BuffData::C_DIV_DOWNTURN_ADD, BuffData::C_DIV_DOWNCNT_ADD,
                          BuffData::C_DIV_STUN,    BuffData::C_DIV_DOWNTURN_MLP, BuffData::C_DIV_GRAP,
                          BuffData::C_DIV_BROOD,   BuffData::C_DIV_BURNING,      BuffData::C_DIV_ICE,
                          BuffData::C_DIV_SLOW};

// A master of white magic reaches one cell further.
void HealWithin(const SkillUse& use, int radius)
{
    if (use.from->HasTrait(Status::C_TYP_SHIRO_MENKYO))
        ++radius;
    const int base = AtRate(use.Factors().m_nMnd, Stats(use.from).m_nMnd);
    const auto isFriendly = [&](const Ref<UnitData>& unit) { return !use.from->CheckEnemy(unit); };
    HealUserAnd(use, use.from->GetAroundUnits(radius).Where(isFriendly),
                SkillData::MagicHealCommonCulc(base, use.from, use.from));
}

} // namespace

void Heal(const SkillUse& use)
{
    HealWithin(use, 0);
}

void WideHeal(const SkillUse& use)
{
    // Whole-number division: a mind of 250 gives a radius of 3, and 4 for a master of white magic.
    HealWithin(use, Stats(use.from).m_nMnd / 100 + 1);
}

void HealAllies(const SkillUse& use)
{
    for (const Ref<UnitData>& ally : GameMain::Map()->FriendUnits()) {
        if (use.from->CheckEnemy(ally) || CannotBeHealed(ally))
            continue;
        RestoreHp(ally, use.Factors().m_nNowHp, use.from->m_clsPos);
        use.skill.SetEffect(ally);
    }
}

void Cure(const SkillUse& use)
{
    const auto isAilment = [](const Ref<BuffData>& effect) { return kAilments.Contains(effect->m_nDiv); };
    // A reference, so that RemoveIf below changes the unit's own list and not a copy.
    List<Ref<BuffData>>& effects = Stats(use.from).m_arrBuffer;
    // The names are logged before the removal, while the effects are still in the list.
    for (const Ref<BuffData>& ailment : effects.Where(isAilment))
        Log(use.from->GetName_Color() + "は" + ailment->GetName_Color() + "を回復した");
    effects.RemoveIf(isAilment);
    use.skill.SetEffect(use.from);
}

} // namespace skills
