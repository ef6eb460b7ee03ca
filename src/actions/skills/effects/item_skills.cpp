// Skills that only items use.

#include "actions/skills/effects.h"
#include "actions/skills/steps.h"

namespace skills {

// Gives items their party buffs, levels, stuns and area heals, mostly by passing m_nExtraValue on
// as a skill id, an amount or a radius.
void BuffParty(const SkillUse& use)
{
    if (const Ref<SkillData> buff = SkillData::GetSkillFromMaster(use.skill.m_nExtraValue)) {
        buff->ExecuteSkill(SkillData::C_TMG_SKILL_EXECUTE, use.from, nullptr);
        HaveAlliesUse(buff, use.from);
    }
}

void GainLevels(const SkillUse& use)
{
    // The user gains the levels, but the chip comes from the target, so use.to must be set.
    UnitData::LevelUpProc(use.from, use.to->Chip(), use.skill.m_nExtraValue, true);
}

// It spares nobody, least of all its user.
void StunBurst(const SkillUse& use)
{
    constexpr int kTurns = 3;
    const int radius = use.skill.m_nExtraValue;
    // The user gets its own call, ahead of the loop over the units around it.
    Stun(use.from, use.from, kTurns);
    for (const Ref<UnitData>& unit : use.from->GetAroundUnits(radius))
        Stun(unit, use.from, kTurns);
    AnimateDiamond(use, use.from->m_clsPos, radius);
}

void HealEveryoneNear(const SkillUse& use)
{
    HealUserAnd(use, use.from->GetAroundUnits(2), use.Factors().m_nNowHp);
}

} // namespace skills
