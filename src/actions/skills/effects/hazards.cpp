// Harm from traps and monsters that is no blow. A trap's skill is used by the unit that stepped on it.

#include "actions/skills/effects.h"
#include "actions/skills/steps.h"

namespace skills {
namespace {

// Applies harm that needs no attack roll: blasts, gas, fire, gusts and drains. The trap effects
// work on use.from, the two drains on use.to, and BlowPlayerDown fetches the player itself and
// ignores its argument. Both gusts ask StandsFirm first and then move the unit to the farthest
// vacant cell, if there is one. WindDirection turns a code other than down, left or top into
// right, so a wind trap has a direction whatever its value.
int WindDirection(int code)
{
    const bool named = code == UnitData::C_DIR_DOWN || code == UnitData::C_DIR_LEFT || code == UnitData::C_DIR_TOP;
    return named ? code : UnitData::C_DIR_RIGHT;
}

} // namespace

// m_nExtraValue names one of the two mines, or else is the damage.
void Explode(const SkillUse& use)
{
    const Pos centre = use.from->m_clsPos;
    switch (const int value = use.skill.m_nExtraValue) {
    case SkillData::C_EXPLODE_MINE: SkillData::ExprodProc(centre, value, 1, 0); break;
    case SkillData::C_EXPLODE_BIG: SkillData::ExprodProc(centre, value, 2, 0); break;
    // Here the value is the damage itself and goes in as the last argument, which is 0 for both
    // mines.
    default: SkillData::ExprodProc(centre, SkillData::C_EXPLODE_DRUG, 1, value);
    }
    use.skill.SetEffect(use.from);
}

void ReleasePoisonGas(const SkillUse& use)
{
    SkillData::PoisonGas(use.from->m_clsPos);
    use.skill.SetEffect(use.from);
}

void FireFlower(const SkillUse& use)
{
    if (!use.from->IsOnFloor())
        return;
    const int damage = Scaled(Stats(use.from).m_nMaxHp, 0.2f);
    // A fifth of the maximum, whatever HP is left: a unit with 50 at most loses 10. HP may drop
    // below zero here, and death is dealt with last, after the damage has been logged and shown.
    Stats(use.from).m_nNowHp -= damage;
    use.from->m_DamageArray.Add(damage);
    Log("火炎草が燃えて" + use.from->GetName_Color() + "に" + GameMain::SetColor_Damage(damage) + "のダメージ");
    ShowHit(use, use.from);
    if (!IsAlive(use.from))
        use.from->DeathProc();
}

void BlowPlayerDown(const SkillUse&)
{
    const Ref<UnitData> player = GameMain::PlayerUnit();
    if (StandsFirm(player))
        return;
    if (const auto landing = FarthestVacancy(player->m_clsPos, UnitData::C_DIR_DOWN, 3))
        MoveUnit(player, *landing, 0, Timing::Now);
}

void WindTrap(const SkillUse& use)
{
    if (StandsFirm(use.from))
        return;
    if (const auto landing = FarthestVacancy(use.from->m_clsPos, WindDirection(use.skill.m_nExtraValue), 2))
        MoveUnit(use.from, *landing, kGustFrames, Timing::Reserved);
}

void DrainLevel(const SkillUse& use)
{
    if (use.to->HasTrait(Status::C_TYP_NOT_LEVELDOWN))
        return Log("しかし" + use.to->GetName_Color() + "には効果がなかった");
    // Level 2 is the lowest that can still lose a level.
    if (Stats(use.to).m_nLevel < 2)
        return Log(use.to->GetName_Color() + "のレベルはこれより下がらない");
    UnitData::LevelDownProc(use.to, use.to->Chip());
    use.skill.SetEffect(use.to);
}

void DrainStamina(const SkillUse& use)
{
    // A loss is a negative factor, hence the minus sign in the log. Stamina stops at zero: 20 with
    // a factor of -30 ends at 0.
    const int change = use.Factors().m_nNowStamina;
    Stats(use.to).m_nNowStamina = std::max(Stats(use.to).m_nNowStamina + change, 0);
    Log(use.to->GetName_Color() + "のスタミナが" + GameMain::SetColor_Damage(-change) + "減った");
    use.skill.SetEffect(use.to);
}

} // namespace skills
