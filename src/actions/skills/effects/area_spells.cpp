// Spells on every foe within m_nExtraValue cells. m_nTurnNum is the chance or the force of their element.

#include "actions/skills/effects.h"
#include "actions/skills/steps.h"

namespace skills {
namespace {

// Damage comes first and afterEffect second, so the element works on a unit that has already been
// struck. The diamond is drawn once, after the loop, even if no foe was in reach.
template <class AfterEffect> void Nova(const SkillUse& use, AfterEffect afterEffect)
{
    const int radius = use.skill.m_nExtraValue;
    for (const Ref<UnitData>& unit : HostilesAround(use, use.from, radius)) {
        Strike(use, unit, FullDamage(use, unit));
        afterEffect(unit);
    }
    AnimateDiamond(use, use.from->m_clsPos, radius);
}

} // namespace

void OpenMagicCircle(const SkillUse& use)
{
    SkillData::SetEffect(use.from->Chip(), 15, 5, 1, 5);
}

void PlainNova(const SkillUse& use)
{
    Nova(use, [](const Ref<UnitData>& unit) { unit->StartDamageMotion(); });
}

void FireNova(const SkillUse& use)
{
    // Capturing by reference is fine because Nova calls the lambda before it returns and doesn't
    // keep it.
    Nova(use, [&](const Ref<UnitData>& unit) {
        SkillData::FireMagicAfter(use.from, unit, use.skill.m_nTurnNum);
        unit->StartDamageMotion();
    });
}

void IceNova(const SkillUse& use)
{
    Nova(use, [&](const Ref<UnitData>& unit) {
        SkillData::IceMagicAfter(use.from, unit, use.skill.m_nTurnNum);
        unit->StartDamageMotion();
    });
}

void WindNova(const SkillUse& use)
{
    Nova(use, [&](const Ref<UnitData>& unit) {
        // The direction runs from the user to each unit, so foes on opposite sides get opposite
        // ones. FlinchAfterPush takes the place of the plain damage motion the other novas start.
        use.skill.WindMagicAfter(use.from, unit, use.from->m_clsPos.GetDirection(unit->m_clsPos), use.skill.m_nTurnNum);
        FlinchAfterPush(unit);
    });
}

void HeroNova(const SkillUse& use)
{
    Nova(use, [](const Ref<UnitData>& unit) {
        unit->StartDamageMotion();
        MarkToExplode(unit, 1);
    });
}

} // namespace skills
