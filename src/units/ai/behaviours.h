#pragma once

#include "actions/skill_codes.h"
#include "units/ai/encounter.h"

// What each kind of enemy does once it has a target.
namespace behaviours {

using Skill = SkillCodes;

// By the enemy's m_AINo.
void Engage(const EnemyEncounter& fight);

// A draw in [0, 100), for the kinds that split one draw among several choices.
int Percentile();

// cycles.cpp: those that count their turns in m_AiCnt
void Wyvern(const EnemyEncounter& fight);
void DevilEye(const EnemyEncounter& fight);
void Whale(const EnemyEncounter& fight);
void Necromancer(const EnemyEncounter& fight);
void Minotaur(const EnemyEncounter& fight);
void RedDragon(const EnemyEncounter& fight);
void DevilDragon(const EnemyEncounter& fight);
void LastHero(const EnemyEncounter& fight);

// demon_lords.cpp
void DemonKing(const EnemyEncounter& fight);
void DemonKingUnbound(const EnemyEncounter& fight);
void DemonKingReborn(const EnemyEncounter& fight);
void RightHand(const EnemyEncounter& fight);
void LeftHand(const EnemyEncounter& fight);
void Satan(const EnemyEncounter& fight);
void Beelzebub(const EnemyEncounter& fight);
void Lucifer(const EnemyEncounter& fight);

} // namespace behaviours
