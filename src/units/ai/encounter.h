#pragma once

#include "core/pos.h"
#include "engine/base/ref.h"
#include "units/enemy_data.h"

class Status;
class UnitData;

// One decision of a unit that has a target, in the words that the behaviours are written in.
class Encounter {
public:
    Encounter(Tactics& tactics, Ref<UnitData> target) : m_tactics(tactics), m_target(std::move(target)) {}

    UnitData& Self() const { return *m_tactics.Unit(); }
    Status& Stats() const;
    const UnitData& Target() const { return *m_target; }

    // These follow the unit when it moves.
    Pos Offset() const;
    int Distance() const;
    bool Adjacent() const;

    void Approach() const;
    void Attack() const;
    // False when the target is out of line or reach.
    bool Shoot(int skill, int range = EnemyData::C_RANGE_MAGIC) const;
    // Turns to the target and uses the skill on the cell ahead.
    void Front(int skill) const;

    void MeleeOnly() const;
    void MeleeOrApproach() const;
    void ShootOrApproach(int skill, int range = EnemyData::C_RANGE_MAGIC) const;
    void FrontOrApproach(int skill) const;
    // Approaches; once adjacent, uses the skill in this percentage of turns and attacks in the others.
    void MeleeWithFront(int percent, int skill) const;
    void MeleeWithShot(int percent, int skill, int range = EnemyData::C_RANGE_MAGIC) const;

private:
    Tactics& m_tactics;
    Ref<UnitData> m_target;
};

// The same with what only enemies do.
class EnemyEncounter : public Encounter {
public:
    EnemyEncounter(EnemyData& record, Ref<UnitData> target) : Encounter(record, std::move(target)), enemy(record) {}

    // Uses a skill that needs no aim.
    void Still(int skill) const { enemy.NonTargetSkillReserve(skill); }
    void Rush(int cells) const { enemy.MoveToTarget_Speed(Offset(), cells); }
    void Flee() const { enemy.EscapeFromTarget(Offset().Multiplication(-1)); }
    // Logs the enemy's name and this.
    void Say(const char* deed) const;
    // A magic circle plays over it.
    void Shine() const;
    // The half is rounded down; a share is not rounded.
    bool BelowHalfHp() const;
    bool HpBelow(float share) const;
    // The last enemy on the floor burns whoever comes within three cells.
    void ScorchIfAlone() const;

    EnemyData& enemy;
};
