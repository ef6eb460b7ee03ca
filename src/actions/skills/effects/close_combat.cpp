// Plain blows on the unit in front.

#include "actions/skills/effects.h"
#include "actions/skills/steps.h"

namespace skills {
namespace {

constexpr int kSurerStunSkill = 74;
constexpr int kWeakenedIcon = 157;

bool IsFirstBlow(const SkillUse& use)
{
    return use.from->m_LoopNum == 0;
}

// The motion plays again until it has struck this often, or the target has fallen.
void RepeatMotion(const SkillUse& use, int blows)
{
    use.from->m_LoopCnt = 1;
    use.from->m_LoopNum = blows;
}

int StunChance(const SkillUse& use)
{
    const Status& stats = Stats(use.from);
    const int chance = std::max(std::min(stats.m_nDex / 3, 20) + std::min(stats.m_nAgi / 3, 20), 5);
    return use.skill.m_nSkillIdSkill == kSurerStunSkill ? chance + 10 : chance;
}

} // namespace

bool Attack(const SkillUse& use)
{
    Hit(use, use.to, FullDamage(use, use.to));
    return IsAlive(use.to);
}

bool Flurry(const SkillUse& use)
{
    if (IsFirstBlow(use))
        RepeatMotion(use, use.skill.m_nExtraValue);
    Hit(use, use.to, PhysicalAndPiercingDamage(use, use.to));
    return IsAlive(use.to);
}

bool RunOfCuts(const SkillUse& use)
{
    if (IsFirstBlow(use))
        RepeatMotion(use, GameMain::rnd.Next(0, 3) + Stats(use.from).m_nAgi / 50 + 1);
    Hit(use, use.to, PhysicalAndPiercingDamage(use, use.to));
    return IsAlive(use.to);
}

// Every 20 Luc raise the best possible bonus by 100 percent.
bool WildSwing(const SkillUse& use)
{
    const int damage = PhysicalDamage(use, use.to);
    const std::int64_t bonus = GameMain::rnd.Next(0, DivideUp(Stats(use.from).m_nLuc, 20) * 100);
    Hit(use, use.to, damage + static_cast<int>(bonus * damage / 100));
    return IsAlive(use.to);
}

void StunningBlow(const SkillUse& use)
{
    Strike(use, use.to, FullDamage(use, use.to));
    if (GameMain::Roll(StunChance(use)))
        Stun(use.to, use.from);
    ShowHit(use, use.to);
}

// The user pays for it with a weakness of its own.
void RecklessBlow(const SkillUse& use)
{
    Strike(use, use.to, PhysicalAndPiercingDamage(use, use.to));
    Afflict(use.from, use.from, use.skill.m_strName, BuffData::C_DIV_DOWNTURN_MLP, use.skill.m_clsStatus,
            use.skill.m_nTurnNum, kWeakenedIcon);
    use.from->SetRealStatus();
    ShowHit(use, use.to);
}

void ShieldBash(const SkillUse& use)
{
    const int power = AtRate(use.Factors().m_nVit, Stats(use.from).m_nVit);
    Strike(use, use.to, SkillData::PhysicsDamageCommonCulc(power, use.from, use.to));
    Stun(use.to, use.from);
    ShowHit(use, use.to);
}

// Carries the target off unhurt, over walls and heads.
void Gust(const SkillUse& use)
{
    if (StandsFirm(use.to))
        return;
    if (const auto landing =
            FarthestVacancy(use.from->GetForwordPos(), use.from->m_nDirection, use.skill.m_nExtraValue))
        MoveUnit(use.to, *landing, kGustFrames, Timing::Now);
}

} // namespace skills
