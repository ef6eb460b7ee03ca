/*
 * Carries out a behaviour's choices as moves and reservations on the unit's Tactics object. Offset
 * and Distance are worked out from the two units' cells at each call, so a behaviour can move
 * first and then ask Adjacent. Combined calls such as ShootOrApproach fall back on a step toward
 * the target.
 */
#include "units/ai/encounter.h"

#include "actions/skill_data.h"
#include "core/game_main.h"
#include "core/status.h"
#include "floor/map_data.h"
#include "units/unit_data.h"

Status& Encounter::Stats() const
{
    return *Self().m_clsRealStatus;
}

Pos Encounter::Offset() const
{
    return Self().m_clsPos.GetToDistance(m_target->m_clsPos);
}

int Encounter::Distance() const
{
    return Pos::GetDistance(Self().m_clsPos, m_target->m_clsPos);
}

bool Encounter::Adjacent() const
{
    return Tactics::InFightRangeCheck(Offset(), Distance());
}

void Encounter::Approach() const
{
    m_tactics.MoveToTarget(Offset());
}

void Encounter::Attack() const
{
    m_tactics.AttackReserve(m_target);
}

bool Encounter::Shoot(int skill, int range) const
{
    // What counts as in line depends on the unit: allies refuse diagonal shots, enemies take them.
    return m_tactics.OutRangeAttack(Offset(), Distance(), skill, range);
}

void Encounter::Front(int skill) const
{
    m_tactics.Reserve(UnitData::C_MTN_FRONT_SKILL, m_tactics.TurnToward(Offset()), skill);
}

void Encounter::MeleeOnly() const
{
    if (Adjacent())
        Attack();
}

void Encounter::MeleeOrApproach() const
{
    if (Adjacent())
        Attack();
    else
        Approach();
}

void Encounter::ShootOrApproach(int skill, int range) const
{
    if (!Shoot(skill, range))
        Approach();
}

void Encounter::FrontOrApproach(int skill) const
{
    if (Adjacent())
        Front(skill);
    else
        Approach();
}

void Encounter::MeleeWithFront(int percent, int skill) const
{
    // Roll comes second, so no chance is drawn until the target is adjacent.
    if (Adjacent() && GameMain::Roll(percent))
        Front(skill);
    else
        MeleeOrApproach();
}

void Encounter::MeleeWithShot(int percent, int skill, int range) const
{
    if (Adjacent() && GameMain::Roll(percent))
        Shoot(skill, range);
    else
        MeleeOrApproach();
}

void EnemyEncounter::Say(const char* deed) const
{
    GameMain::SetMessageLog(Self().GetName_Color() + deed);
}

void EnemyEncounter::Shine() const
{
    SkillData::SetEffect(Self().Chip(), 15, 5, 1, 5);
}

bool EnemyEncounter::HpBelow(float share) const
{
    // With a maximum of 25, a health of 12 is below a share of 0.5, which is 12.5, but BelowHalfHp
    // compares with 12 and says no.
    return Stats().m_nNowHp < Stats().m_nMaxHp * share;
}

bool EnemyEncounter::BelowHalfHp() const
{
    return Stats().m_nNowHp < Stats().m_nMaxHp / 2;
}

void EnemyEncounter::ScorchIfAlone() const
{
    // A count of 1 means that only this enemy is left, so any companion, summoned or not, holds
    // the fire back.
    if (Distance() <= 3 && GameMain::Map()->m_EnemyArray.Count() == 1)
        Still(SkillData::C_SKILL_HIGHHELLFIRE);
}
