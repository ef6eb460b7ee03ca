// What an arrow, a bullet or a handful of coins does to the unit it reaches.

#include "actions/skills/effects.h"
#include "actions/skills/steps.h"

namespace skills {
namespace {

enum class Tip { Plain, Laced };

// Common end of arrows and bullets: damage first, then the shared after-effects of a shot, then
// the skill's own effect if the tip is laced, and the hit shown last. An m_nBuffId of 0 means the
// skill has no effect to give.
void LandShot(const SkillUse& use, int damage, Tip tip = Tip::Plain)
{
    Strike(use, use.to, damage);
    SkillData::ArrowBulletOtherCulc(use.from, use.to);
    if (tip == Tip::Laced && use.skill.m_nBuffId != 0)
        GiveEffect(use, use.to, use.skill.m_nBuffId, nullptr, use.skill.m_nTurnNum);
    ShowHit(use, use.to);
}

int BulletDamage(const SkillUse& use)
{
    return use.skill.BulletDamageCulc(use.from, use.to);
}

} // namespace

void GoldHits(const SkillUse& use)
{
    // One point of damage for each full 100 thrown: 250 gives 2, and less than 100 gives 0.
    Hit(use, use.to, use.skill.m_Money / 100);
}

void ArrowHits(const SkillUse& use)
{
    LandShot(use, use.skill.ArrowDamageCulc(use.from, use.to), Tip::Laced);
}

void ElementArrowHits(const SkillUse& use)
{
    const int arrow = use.skill.ArrowDamageCulc(use.from, use.to);
    // Half the shooter's Int goes on top of the arrow's own damage: Int 40 adds 20.
    LandShot(use, arrow + Scaled(Stats(use.from).m_nInt, 0.5f));
}

void BulletHits(const SkillUse& use)
{
    LandShot(use, BulletDamage(use));
}

void LacedBulletHits(const SkillUse& use)
{
    LandShot(use, BulletDamage(use), Tip::Laced);
}

void HeroBulletHits(const SkillUse& use)
{
    BulletHits(use);
    MarkToExplode(use.to, use.skill.m_nExtraValue);
}

void SilverBulletHits(const SkillUse& use)
{
    // Dark targets take three times the bullet's damage, so 30 becomes 90.
    LandShot(use, BulletDamage(use) * (use.to->HasTrait(Status::C_TYP_DARK) ? 3 : 1));
}

void MagicBulletHits(const SkillUse& use)
{
    LandShot(use, use.skill.BulletDamageCulc_Magic(use.from, use.to));
}

void GatlingHits(const SkillUse& use)
{
    // The whole salvo lands as one blow, so the after-effects in LandShot happen once and not once
    // per bullet.
    LandShot(use, BulletDamage(use) * use.skill.m_BulletNum);
}

} // namespace skills
