/*
 * Chooses what an enemy does against its opponent once the two are engaged. Engage goes by the
 * enemy's m_AINo: simple kinds are a single call on the encounter with their own skill and
 * numbers, and the others have a routine that weighs distance, health, buffs or a roll. The
 * routines only choose; moving, striking and aiming are left to the encounter.
 */
#include "units/ai/behaviours.h"

#include "core/game_main.h"
#include "core/status.h"
#include "units/buff_data.h"
#include "units/unit_data.h"

namespace behaviours {
namespace {

// Turns toward its opponent at any distance but never walks. Next to it, a stunned opponent gets
// the rush whatever the roll says; otherwise rolls below 30 give the straight, 30 to 59 the upper,
// and the rest a plain attack.
void Golem(const EnemyEncounter& fight)
{
    const int roll = Percentile();
    fight.enemy.TurnToward(fight.Offset());
    if (!fight.Adjacent())
        return;
    if (fight.Target().CheckBuff(BuffData::C_DIV_STUN))
        fight.Front(Skill::C_SKILL_RUSH);
    else if (roll < 30)
        fight.Front(Skill::C_SKILL_STRAIGHT);
    else if (roll < 60)
        fight.Front(Skill::C_SKILL_UPPER);
    else
        fight.Attack();
}

// The tests run in order of precedence: at distance 2 it breathes fire even when nearly dead. The
// limit of 50 is a fixed number of hit points, not a share of the maximum, so raising the enemy's
// health makes this stage a smaller part of the fight.
void Lizard(const EnemyEncounter& fight)
{
    const int roll = Percentile();
    if (fight.Distance() == 2)
        fight.Still(Skill::C_SKILL_HELLFIRE);
    else if (fight.Stats().m_nNowHp <= 50)
        fight.Front(Skill::C_SKILL_FULLPOW);
    else if (roll < 20)
        fight.Front(Skill::C_SKILL_TEPPEKI);
    else
        fight.MeleeOnly();
}

// Far, middle and near each have their own attack, and the last three branches are reached only
// below distance 2. The result of Shoot is not looked at, so a shot that cannot be made is not
// replaced by a step closer.
void Dragon(const EnemyEncounter& fight)
{
    const int roll = Percentile();
    if (fight.Distance() >= 3)
        fight.Shoot(Skill::C_SKILL_FIRE);
    else if (fight.Distance() == 2)
        fight.Still(Skill::C_SKILL_HELLFIRE);
    else if (fight.BelowHalfHp() && fight.Self().CheckBuff(BuffData::C_DIV_UPTURN_ADD))
        fight.Still(Skill::C_SKILL_SUTEMI);
    else if (roll < 50)
        fight.Front(Skill::C_SKILL_STRATK);
    else
        fight.Attack();
}

void Thief(const EnemyEncounter& fight)
{
    // The drop item decides between the two ways to act: while it is set the thief does nothing
    // but flee, and without it the thief goes on fighting and stealing.
    if (fight.enemy.m_AbsoluteDropItem)
        fight.Flee();
    else
        fight.MeleeWithFront(50, Skill::C_SKILL_STEAL);
}

void Sprinter(const EnemyEncounter& fight)
{
    if (fight.Adjacent())
        fight.Attack();
    else
        fight.Rush(2);
}

// Holds its place: it strikes a neighbour and shoots at everything else, with no branch that
// approaches.
void Geryon(const EnemyEncounter& fight)
{
    if (fight.Adjacent())
        fight.Attack();
    else
        fight.Shoot(Skill::C_SKILL_POISON);
}

void SlowingBoss(const EnemyEncounter& fight)
{
    // Beyond arm's length it does nothing at all, although both of its skills are shots.
    if (!fight.Adjacent())
        return;
    if (GameMain::Roll(30))
        fight.Shoot(Skill::C_SKILL_SLOW);
    else
        fight.MeleeWithShot(30, Skill::C_SKILL_POISON);
}

// Fires on the move.
void Skirmisher(const EnemyEncounter& fight)
{
    if (!GameMain::Roll(50)) {
        // Failing the roll means an ordinary turn, with a step closer left to the encounter.
        fight.MeleeWithShot(30, Skill::C_SKILL_FIRE);
    } else if (fight.Shoot(Skill::C_SKILL_FIRE)) {
        // The approach happens only if the shot was set up. For example, a shot aimed from (5, 5)
        // at the next cell (5, 4) has its aim underfoot after a step to (5, 4), and is moved on to
        // the cell in front, (5, 3).
        fight.Approach();
        // It has stepped onto the cell that it aimed at, and would fire at its own feet.
        if (fight.Self().m_MotionRsvDst == fight.Self().m_clsPos)
            fight.Self().m_MotionRsvDst = fight.Self().GetForwordPos();
    }
}

void Dasher(const EnemyEncounter& fight)
{
    // Shoot is tried only when the roll succeeds. If either one fails, the enemy falls back to
    // striking or coming closer, so the turn is not lost.
    if (!GameMain::Roll(50) || !fight.Shoot(Skill::C_SKILL_DASH, 4))
        fight.MeleeOrApproach();
}

// One draw is split into bands: below 10, 10 to 29, 30 to 49 and the rest, which gives shares of
// 10, 20, 20 and 50. Each band closes in when its attack cannot be made, so the knight keeps
// coming whatever it draws.
void DarkKnight(const EnemyEncounter& fight)
{
    const int roll = Percentile();
    if (roll < 10)
        fight.FrontOrApproach(Skill::C_SKILL_WEPONNOCK);
    else if (roll < 30)
        fight.ShootOrApproach(Skill::C_SKILL_SLASH, 2);
    else if (roll < 50)
        fight.ShootOrApproach(Skill::C_SKILL_POWER_SLASH, 2);
    else
        fight.MeleeOrApproach();
}

} // namespace

// Draw once and compare the same number with rising limits. With limits of 30 and 60 the second
// branch gets 30 in a hundred; with a fresh roll of 30 for each branch it would get 30 of the
// remaining 70, or 21 in a hundred.
int Percentile()
{
    return GameMain::rnd.Next(0, 100);
}

void Engage(const EnemyEncounter& fight)
{
    switch (fight.enemy.m_AINo) {
    case EnemyData::C_AI_WALK:
    case EnemyData::C_AI_SERCH:
    case EnemyData::C_AI_ROOT_MOVE: return fight.MeleeOrApproach();
    case EnemyData::C_AI_STOP: return fight.MeleeOnly();

    case EnemyData::C_AI_FIRE:
    case EnemyData::C_AI_ROOT_FIRE: return fight.ShootOrApproach(Skill::C_SKILL_FIRE);
    // The last argument sets the range in place of the default that the neighbouring kinds use.
    case EnemyData::C_AI_HELFIRE: return fight.ShootOrApproach(Skill::C_SKILL_HELLFIRE, 4);
    case EnemyData::C_AI_HIFIRE: return fight.ShootOrApproach(Skill::C_SKILL_INFERNO);
    case EnemyData::C_AI_QUEEN: return fight.ShootOrApproach(Skill::C_SKILL_ICEBULLET);
    case EnemyData::C_AI_ARROW: return fight.ShootOrApproach(Skill::C_SKILL_ARROW);
    // Shoot returns whether it fired, which is of no use here. This kind waits in place when it
    // cannot shoot, unlike the ones above, which approach.
    case EnemyData::C_AI_WAITFIRE: fight.Shoot(Skill::C_SKILL_FIRE); return;

    case EnemyData::C_AI_STAMINA: return fight.FrontOrApproach(Skill::C_SKILL_ENERGYATTACK);
    case EnemyData::C_AI_HIGH_STAMINA: return fight.FrontOrApproach(Skill::C_SKILL_HIGHENERGYATTACK);
    case EnemyData::C_AI_ARMOR: return fight.FrontOrApproach(Skill::C_SKILL_ARMOR);

    case EnemyData::C_AI_WEPONNOCK: return fight.MeleeWithFront(20, Skill::C_SKILL_WEPONNOCK);
    case EnemyData::C_AI_WEPONBREAK: return fight.MeleeWithFront(10, Skill::C_SKILL_WEPONBREAK);
    case EnemyData::C_AI_LEVELDOWN: return fight.MeleeWithFront(20, Skill::C_SKILL_LEVELDOWN);
    // Uses the same skill as the kind above, but with 70 in place of 20.
    case EnemyData::C_AI_DEVIL_LEADER: return fight.MeleeWithFront(70, Skill::C_SKILL_LEVELDOWN);
    case EnemyData::C_AI_ASIBARAI: return fight.MeleeWithFront(20, Skill::C_SKILL_ASHIBARAI);
    case EnemyData::C_AI_KYOUGEKI: return fight.MeleeWithFront(50, Skill::C_SKILL_STRATK);
    case EnemyData::C_AI_POISON: return fight.MeleeWithShot(30, Skill::C_SKILL_POISON);
    case EnemyData::C_AI_SUMI: return fight.MeleeWithShot(20, Skill::C_SKILL_INK, 2);
    case EnemyData::C_AI_SLOW: return fight.MeleeWithShot(70, Skill::C_SKILL_SLOW);
    case EnemyData::C_AI_CONFUSE: return fight.MeleeWithShot(50, Skill::C_SKILL_CONFUSE);

    // From here on the choice takes more than a single call, so each kind has a routine of its
    // own. A new kind needs a case here, or it will stand idle.
    case EnemyData::C_AI_GOLEM: return Golem(fight);
    case EnemyData::C_AI_LIZARD: return Lizard(fight);
    case EnemyData::C_AI_DORAGON: return Dragon(fight);
    case EnemyData::C_AI_STEAL: return Thief(fight);
    case EnemyData::C_AI_SPEED_MOVE: return Sprinter(fight);
    case EnemyData::C_AI_GERYUON: return Geryon(fight);
    case EnemyData::C_AI_SLOW_BOSS: return SlowingBoss(fight);
    case EnemyData::C_AI_ATACK_FIRE: return Skirmisher(fight);
    case EnemyData::C_AI_DASH: return Dasher(fight);
    case EnemyData::C_AI_DARK_KNIGHT: return DarkKnight(fight);

    case EnemyData::C_AI_WYVERN: return Wyvern(fight);
    case EnemyData::C_AI_DEVILEYE: return DevilEye(fight);
    case EnemyData::C_AI_KUJIRA: return Whale(fight);
    case EnemyData::C_AI_NECROMANCER: return Necromancer(fight);
    case EnemyData::C_AI_MINOTAUROS: return Minotaur(fight);
    case EnemyData::C_AI_RED_DORAGON: return RedDragon(fight);
    case EnemyData::C_AI_DEVIL_DRAGON: return DevilDragon(fight);
    case EnemyData::C_AI_LAST_HERO: return LastHero(fight);

    case EnemyData::C_AI_MAOU_1: return DemonKing(fight);
    case EnemyData::C_AI_MAOU_2: return DemonKingUnbound(fight);
    case EnemyData::C_AI_MAOU_RE_BASE: return DemonKingReborn(fight);
    case EnemyData::C_AI_MAOU_RE_RIGHT: return RightHand(fight);
    case EnemyData::C_AI_MAOU_RE_LEFT: return LeftHand(fight);
    case EnemyData::C_AI_SATAN: return Satan(fight);
    case EnemyData::C_AI_BERUZEBUBU: return Beelzebub(fight);
    case EnemyData::C_AI_LUCIFER: return Lucifer(fight);

    default: return; // the others never fight
    }
}

} // namespace behaviours
