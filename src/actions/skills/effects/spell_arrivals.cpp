// What a flying spell does to the unit it reaches. The player may shoot most of them down.

#include "actions/skills/effects.h"
#include "actions/skills/steps.h"

namespace skills {
namespace {

// An elemental spell's m_nExtraValue.
constexpr int kFire = 0;
constexpr int kIce = 1;
constexpr int kStone = 2;
constexpr int kWind = 3;

// Percent. It applies in ElementHits only; ElementBursts pushes without a roll.
constexpr int kWindChance = 70;
constexpr int kBurstRadius = 2;

// Skill ids, one of which EvilEyeHits draws with equal odds. An id listed twice would come up
// twice as often.
const Array<int> kEvilEyeHexes{SkillData::C_SKILL_POISON,
                               SkillData::C_SKILL_PARALYZE,
                               SkillData::C_SKILL_SLOW,
                               12010,
                               40025,
                               40026,
                               40027,
                               40028,
                               40029,
                               40030};

// The dog tag spares the player half of an ally's stray magic.
int AfterDogTag(const SkillUse& use, int magic)
{
    // All three conditions must hold. Callers pass only the magic part, so in LandBolt the
    // physical and piercing parts stay whole: 100 magic and 20 physical make 70.
    if (use.to->IsPlayer() && use.from->IsFriend() && use.to->HasTrait(Status::C_TYP_DOGTAG))
        return magic - Scaled(magic, 0.5f);
    return magic;
}

// False when it is shot down.
bool LandBolt(const SkillUse& use)
{
    int magic = MagicDamage(use, use.to);
    if (use.skill.m_nSkillIdSkill == SkillData::kBeginnerSpell && use.from->HasTrait(Status::C_TYP_BIGINER_ROD))
        magic = Scaled(magic, 0.2f);
    const int piercing = PiercingDamage(use, use.to);
    const int physical = PhysicalDamage(use, use.to);
    // Leaves before any damage is dealt, and the false result lets FireBoltHits and HeroBoltHits
    // skip what they add to a hit.
    if (SkillData::ShotBlock(use.to))
        return false;
    Hit(use, use.to, AfterDogTag(use, magic) + physical + piercing);
    return true;
}

// False when it is shot down. The damage motion is left to the element.
bool LandElement(const SkillUse& use)
{
    const int magic = MagicDamage(use, use.to);
    if (SkillData::ShotBlock(use.to))
        return false;
    // Strike is used here where LandBolt uses Hit, because wind moves the target and needs
    // FlinchAfterPush instead of the plain damage motion.
    Strike(use, use.to, AfterDogTag(use, magic));
    use.skill.SetEffect(use.to);
    return true;
}

// m_nTurnNum doesn't count turns here. For fire, ice and stone it is the chance in percent of the
// ailment, and for wind it is the power of the push: 40 means a 40% chance of burning.
void ApplyElement(const SkillUse& use)
{
    const int power = use.skill.m_nTurnNum;
    switch (use.skill.m_nExtraValue) {
    case kFire: SkillData::FireMagicAfter(use.from, use.to, power); break;
    case kIce: SkillData::IceMagicAfter(use.from, use.to, power); break;
    case kStone: use.skill.StoneMagicAfter(use.from, use.to, power); break;
    case kWind:
        use.skill.WindMagicAfter(use.from, use.to, use.from->m_nDirection, power);
        // Returns here so that the plain damage motion below isn't started as well. An unknown
        // element leaves through default with no motion at all.
        return FlinchAfterPush(use.to);
    default: return;
    }
    use.to->StartDamageMotion();
}

} // namespace

void BoltHits(const SkillUse& use)
{
    LandBolt(use);
}

void FireBoltHits(const SkillUse& use)
{
    // A spell shot down sets off nothing. One that lands causes a blast only if the target is
    // confused by thrown flour, which KomugiExprodProc checks itself.
    if (LandBolt(use))
        SkillData::KomugiExprodProc(use.to, use.from);
}

void HeroBoltHits(const SkillUse& use)
{
    if (LandBolt(use))
        MarkToExplode(use.to, use.skill.m_nExtraValue);
}

void PiercingBoltHits(const SkillUse& use)
{
    // The piercing formula replaces the three-part damage of LandBolt, so neither the dog tag nor
    // the beginner's rod plays a part.
    const int damage = SkillData::PanetrateDamageCommonCulc(WeightedStats(use), use.from, use.to);
    if (!SkillData::ShotBlock(use.to))
        Hit(use, use.to, damage);
}

void ElementHits(const SkillUse& use)
{
    if (!LandElement(use))
        return;
    // The roll is made for wind alone; the other elements always go on to ApplyElement. When wind
    // fails it, the damage stands but a surviving target is neither pushed nor made to flinch.
    if (use.skill.m_nExtraValue != kWind || GameMain::Roll(kWindChance))
        ApplyElement(use);
    // Only the damage motion takes the slain off the floor before their turn.
    if (!IsAlive(use.to))
        FlinchAfterPush(use.to);
}

// Whatever its element, the burst around the target is fire.
void ElementBursts(const SkillUse& use)
{
    if (!LandElement(use))
        return;
    // Started before ApplyElement, as an element unknown there would start no motion.
    use.to->StartDamageMotion();
    ApplyElement(use);
    // ShotBlock was asked once, for the target; if that spell was shot down the burst never
    // happens. Units within 2 cells aren't asked again, and each takes damage worked out for
    // itself.
    for (const Ref<UnitData>& unit : HostilesAround(use, use.to, kBurstRadius)) {
        Strike(use, unit, FullDamage(use, unit));
        unit->StartDamageMotion();
        SkillData::FireMagicAfter(use.from, unit, use.skill.m_nTurnNum);
    }
    AnimateDiamond(use, use.to->m_clsPos, use.skill.m_nExtraValue);
}

void HexHits(const SkillUse& use)
{
    if (SkillData::ShotBlock(use.to))
        return;
    // A target with the reversing trait sends the hex back to its caster, and the animation
    // follows the receiver. The shot-down check above still concerns the original target.
    const Ref<UnitData>& receiver = use.to->HasTrait(Status::C_TYP_REVERSE_BUFF) ? use.from : use.to;
    GiveSkillsEffect(use, receiver);
    use.skill.SetEffect(receiver);
}

void EvilEyeHits(const SkillUse& use)
{
    // The upper bound of Next is exclusive, so Count() as the limit gives every index and never
    // one past the end.
    const int drawn = kEvilEyeHexes[GameMain::rnd.Next(0, kEvilEyeHexes.Count())];
    // The drawn skill runs as though it had itself flown in and hit. If the master has no such id,
    // no hex is given, yet the animation below still plays.
    if (const Ref<SkillData> hex = SkillData::GetSkillFromMaster(drawn))
        hex->ExecuteSkill(SkillData::C_TMG_FLYNG_HIT, use.from, use.to);
    use.skill.SetEffect(use.to);
}

void CurseHits(const SkillUse& use)
{
    // The target's Vit comes straight off the stored curse damage: 50 against Vit 20 leaves 30.
    Hit(use, use.to, use.skill.m_CurseDamage - Stats(use.to).m_nVit);
}

} // namespace skills
