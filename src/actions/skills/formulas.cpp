// How much a skill hurts or heals. UnitData::AtackCalc then adds luck, rates and guards.

#include "actions/card_data.h"
#include "actions/skills/steps.h"
#include "core/player_data.h"

using namespace skills;

namespace {

constexpr int kResistTraitRow = 20;
constexpr int kLongShotDistance = 5;

// The card lookup takes no unit and searches the player's hand, so IsPlayer must be asked first or
// every target would profit from the card. Index 0 is a valid find, hence the >= 0.
bool IsPlayerHolding(const Ref<UnitData>& unit, int waitCard)
{
    return unit->IsPlayer() && PlayerData::ChecHandWaitCard(waitCard) >= 0;
}

// The skill's rate comes first, then the shooter's, and each step rounds up. A base of 10 at 150
// and then 110 percent gives 15, then 16.5, so 17. The long shot bonus is applied last.
int ShotPower(int base, int skillRate, int shootersRate, const Ref<UnitData>& from, const Ref<UnitData>& to)
{
    return SkillData::ArrowBulletPublicCulc(from, to, AtRate(shootersRate, AtRate(skillRate, base)));
}

int BulletPower(const SkillData& skill, const Ref<UnitData>& from, const Ref<UnitData>& to)
{
    const Status& shooter = Stats(from);
    return ShotPower(Scaled(shooter.m_nDex, 0.6f), skill.m_clsStatus->m_nBulletRate, shooter.m_nBulletRate, from, to);
}

} // namespace

// The target's Vit counts twice: here, and again as its defence.
int SkillData::GetPhysicNormalDamage(const Ref<UnitData>& from, const Ref<UnitData>& to) const
{
    // With Str 30, Vit 10 and a rate of 150, the difference of 20 becomes 30, and the common part
    // takes 10 off again: 20. A negative difference is allowed here, since the common part returns
    // at least 1.
    return PhysicsDamageCommonCulc(AtRate(m_clsStatus->m_nAtackRate, Stats(from).m_nStr - Stats(to).m_nVit), from, to);
}

int SkillData::GetMagicNormalDamage(const Ref<UnitData>& from, const Ref<UnitData>& to) const
{
    // The skill's own Int and Mnd serve as percentages of the user's. Each share is rounded up
    // before they are added.
    const int power = AtRate(m_clsStatus->m_nInt, Stats(from).m_nInt) + AtRate(m_clsStatus->m_nMnd, Stats(from).m_nMnd);
    return MagicDamageCommonCulc(power, from, to);
}

int SkillData::GetPanetrateNormalDamage(const Ref<UnitData>& from, const Ref<UnitData>& to) const
{
    return PanetrateDamageCommonCulc(AtRate(m_clsStatus->m_nStr, Stats(from).m_nStr), from, to);
}

// This is more than a query: it ends the stamp buff, so a second call for the same blow gives a
// lower result. Call it once for each blow that is really dealt.
int SkillData::PhysicsDamageCommonCulc(int nDamage, const Ref<UnitData>& from, const Ref<UnitData>& to)
{
    // Half of the defence is rounded down: Vit 7 counts as 3 against a penetrater.
    nDamage -= from->HasTrait(Status::C_TYP_PENETRATER) ? Stats(to).m_nVit / 2 : Stats(to).m_nVit;
    // Shinkyaku, a stamp of the foot, strengthens one blow.
    if (from->CheckBuff(BuffData::C_DIV_SHINKYAKU)) {
        // The factor applies to what the defence has left: 30 against Vit 19 leaves 11, which
        // becomes 13.2 and so 14.
        nDamage = Scaled(nDamage, 1.2f);
        from->EndBuff(BuffData::C_DIV_SHINKYAKU);
    }
    if (IsPlayerHolding(to, CardData::C_WAIT_KINNIKU))
        nDamage = Scaled(nDamage, 0.95f);
    return std::max(nDamage, 1);
}

int SkillData::MagicDamageCommonCulc(int intDamage, const Ref<UnitData>& from, const Ref<UnitData>& to)
{
    // A negative power counts as 0. Otherwise a third of Mnd, rounded down, is taken off: power 50
    // at rate 100 against Mnd 20 gives 50 - 6 = 44. The result may be negative until the last line
    // lifts it to 0.
    int damage = intDamage < 0 ? 0 : AtRate(Stats(from).m_nMagicRate, intDamage) - Stats(to).m_nMnd / 3;
    if (to->HasTrait(Status::C_TYP_REGIST)) {
        const int slots = to->GetEquipeTypeNum(kResistTraitRow);
        // Each counted slot takes off 3 percent, and the trait without any slot counts as one.
        // With 3 slots, 50 becomes 45.5 and so 46.
        damage = Scaled(damage, slots > 0 ? 1 - 0.03f * static_cast<float>(slots) : 0.97f);
    }
    if (to->CheckBuff(BuffData::C_DIV_SANCTYUARI))
        damage = Scaled(damage, 0.5f);
    if (IsPlayerHolding(to, CardData::C_WAIT_ANTI_MAGIC))
        damage = Scaled(damage, 0.95f);
    return std::max(damage, 0);
}

// Only a shield is any defence against it.
int SkillData::PanetrateDamageCommonCulc(int nDamage, const Ref<UnitData>& from, const Ref<UnitData>& to)
{
    // Without the shield trait the physical formula is not entered, so Vit has no effect and the
    // user's stamp stays unspent.
    return to->HasTrait(Status::C_TYP_GURDE) ? PhysicsDamageCommonCulc(nDamage, from, to) : std::max(nDamage, 1);
}

int SkillData::MagicHealCommonCulc(int intHeal, const Ref<UnitData>& from, const Ref<UnitData>&)
{
    // Only a negative amount becomes 1; a heal of 0 stays 0.
    const int heal = intHeal < 0 ? 1 : intHeal;
    return from->HasTrait(Status::C_TYP_SHIRO_TISHIKI) ? Scaled(heal, 1.3f) : heal;
}

int SkillData::ArrowDamageCulc(const Ref<UnitData>& from, const Ref<UnitData>& to) const
{
    const Status& archer = Stats(from);
    // The two quarters are rounded up apart: Str 10 and Dex 10 give 3 + 3 = 6, not 5.
    const int base = Scaled(archer.m_nStr, 0.25f) + Scaled(archer.m_nDex, 0.25f);
    return PhysicsDamageCommonCulc(ShotPower(base, m_clsStatus->m_nArrowRate, archer.m_nArrowRate, from, to), from, to);
}

int SkillData::BulletDamageCulc(const Ref<UnitData>& from, const Ref<UnitData>& to) const
{
    // Unlike an arrow, a bullet skips the physical formula: it spends no stamp, gets nothing from
    // the penetrater trait, and has no minimum of 1 here.
    return BulletPower(*this, from, to) - Stats(to).m_nVit;
}

int SkillData::BulletDamageCulc_Magic(const Ref<UnitData>& from, const Ref<UnitData>& to) const
{
    // The power still comes from Dex and the bullet rates; the magic formula then sets the magic
    // rate and Mnd against it in place of Vit.
    return MagicDamageCommonCulc(BulletPower(*this, from, to), from, to);
}

int SkillData::ArrowBulletPublicCulc(const Ref<UnitData>& from, const Ref<UnitData>& to, int damage)
{
    const bool far = Pos::GetDistance(from->m_clsPos, to->m_clsPos) >= kLongShotDistance;
    return far && from->HasTrait(Status::C_TYP_LONG_SHOT) ? Scaled(damage, 1.5f) : damage;
}
