/*
 * Plays out the turns of enemies that follow a set sequence, such as charging, striking and
 * resting. A call handles one turn: it reads the enemy's m_AiCnt, acts through the EnemyEncounter
 * and leaves the count ready for the next turn. Some sequences advance on every turn, others only
 * when a shot or blow comes off, so the place where the count is raised decides whether a failed
 * move is tried again.
 */
#include "core/game_main.h"
#include "core/status.h"
#include "units/ai/behaviours.h"
#include "units/buff_data.h"
#include "units/unit_data.h"

namespace behaviours {
namespace {

// The hero runs through two rounds of six steps; from here on he is desperate, and stays so.
constexpr int kStepsPerRound = 6;
constexpr int kMiracleStep = 13;
constexpr int kFirstOnslaughtStep = 14;
constexpr int kOnslaughtBlows = 3;
constexpr int kRestsToFullHealth = 20;

// It breathes in on one turn, and on the next out, the way it already faces. False on all other turns.
bool Breathes(const EnemyEncounter& fight, int inhaleStep, int skill)
{
    int& step = fight.enemy.m_AiCnt;
    // With inhaleStep 3, counts 0 to 2 return false and leave the turn to the caller, 3 logs the
    // breath in and becomes 4, and 4 breathes out and resets to 0: five turns in all.
    if (step > inhaleStep) {
        fight.enemy.Reserve(UnitData::C_MTN_NONTARGET_SKILL, fight.Self().GetForwordPos(), skill);
        step = 0;
        return true;
    }
    if (step++ < inhaleStep)
        return false;
    fight.Say("は大きく空気を吸い込んだ");
    return true;
}

// From any step up to 13 the first call heals him fully and sets 14. Each turn that gets him
// adjacent then adds a blow, and at 17 the step drops to 13, so the next call heals him again. A
// turn that falls short leaves the step alone.
void DesperateHero(const EnemyEncounter& fight)
{
    int& step = fight.enemy.m_AiCnt;
    fight.Say("は連続行動を使用した");
    if (step <= kMiracleStep) {
        fight.Say("は奇跡の薬を使用し体力を回復した");
        fight.Stats().m_nNowHp = fight.Stats().m_nMaxHp;
        fight.Shine();
        fight.Still(Skill::C_SKILL_TYRFING);
        step = kFirstOnslaughtStep;
        return;
    }

    fight.Say("は縮地を使用した");
    fight.Rush(2);
    if (fight.Adjacent()) {
        fight.Front(Skill::C_SKILL_EXCALIBUR);
        ++step;
    }
    if (step >= kFirstOnslaughtStep + kOnslaughtBlows)
        step = kMiracleStep;
}

// False when he has not reached the target, and will try the same again.
bool HerosRound(const EnemyEncounter& fight, int step)
{
    // Only place 1 can return false, so the shots at 2 and 3 are spent even when out of line.
    // Place 3 is step 3 in the first round, with poison, and step 9 in the second, with paralysis.
    const int place = step % kStepsPerRound;
    if (place == 0) {
        fight.Say("は休憩して体力を回復した");
        fight.Stats().AddData(Status::C_SET_DAT_NHP, fight.Stats().m_nMaxHp / kRestsToFullHealth);
        return true;
    }

    fight.Say("は連続行動を使用した");
    fight.Say("は縮地を使用した");
    if (place <= 3)
        fight.Rush(3);
    else
        fight.Flee();

    switch (place) {
    case 1:
        if (fight.Adjacent()) {
            fight.Front(Skill::C_SKILL_IAI);
        } else if (!fight.Shoot(Skill::C_SKILL_FIRE)) {
            fight.Say("は弁当を食べている");
            return false;
        }
        break;
    case 2: fight.Shoot(Skill::C_SKILL_MGK_HATSU); break;
    case 3: fight.Shoot(step < kStepsPerRound ? Skill::C_SKILL_POISON : Skill::C_SKILL_PARALYZE); break;
    case 4: fight.Still(Skill::C_SKILL_HIGHHELLFIRE); break;
    default: fight.Say("は大きな弁当を食べている"); break;
    }
    return true;
}

} // namespace

void Wyvern(const EnemyEncounter& fight)
{
    int& step = fight.enemy.m_AiCnt;
    Percentile(); // drawn, though nothing depends on it
    if (++step >= 5) {
        fight.Still(Skill::C_SKILL_HUKITOBASHI);
        step = 0;
    } else if (fight.Distance() < 2) {
        fight.MeleeOnly();
    } else {
        fight.Shoot(Skill::C_SKILL_FIRE);
    }
}

void DevilEye(const EnemyEncounter& fight)
{
    int& shots = fight.enemy.m_AiCnt;
    // Only shots that were fired are counted, so five must come off before the inferno.
    if (shots == 5) {
        fight.Shoot(Skill::C_SKILL_INFERNO);
        shots = 0;
    } else if (fight.Shoot(GameMain::Roll(20) ? Skill::C_SKILL_KAGENUI : Skill::C_SKILL_POISON)) {
        ++shots;
    }
}

// Shoots until one ice bullet is fired, heals on steps 1 to 4, breathes in on 5 and blows on 6. It
// never approaches.
void Whale(const EnemyEncounter& fight)
{
    int& step = fight.enemy.m_AiCnt;
    if (step >= 6) {
        fight.Still(Skill::C_SKILL_HUKITOBASHI);
        step = 0;
    } else if (step == 5) {
        fight.Say("は大きく空気を吸い込んだ");
        ++step;
    } else if (step >= 1) {
        fight.Say("は体を休めている");
        fight.Still(Skill::C_SKILL_HEAL);
        ++step;
    } else if (fight.Shoot(Skill::C_SKILL_ICEBULLET)) {
        ++step;
    }
}

void Necromancer(const EnemyEncounter& fight)
{
    int& step = fight.enemy.m_AiCnt;
    // The count is raised at the end of the turn, so 7 wraps here: one turn of chanting, one of
    // summoning, then five in which it burns an adjacent target.
    if (step >= 7)
        step = 0;
    if (step == 0) {
        fight.Say("は呪文を唱えている");
    } else if (step == 1) {
        fight.Say("はサモンアンデッドを使用した");
        EnemyData::SammonEnemy(3, fight.Self().m_clsPos);
    } else if (fight.Adjacent()) {
        fight.Still(Skill::C_SKILL_FIRE);
    }
    ++step;
}

void Minotaur(const EnemyEncounter& fight)
{
    int& charged = fight.enemy.m_AiCnt;
    if (fight.Adjacent() && !charged) {
        charged = 1;
        fight.Say("は力を溜めている");
    } else {
        // The charge is dropped even if the target has stepped away and the minotaur can only
        // approach.
        charged = 0;
        fight.FrontOrApproach(Skill::C_SKILL_FURIOROSHI);
    }
}

void RedDragon(const EnemyEncounter& fight)
{
    if (!Breathes(fight, 3, Skill::C_SKILL_DRAGON_BLESS))
        fight.MeleeOrApproach();
}

void DevilDragon(const EnemyEncounter& fight)
{
    const Status& stats = fight.Stats();
    const auto awakens = [&](float share, int mark) {
        return stats.m_nNowHp <= stats.m_nMaxHp * share && !stats.CheckLongBuffList(mark);
    };
    // At 10% health with neither mark, the soul waits until the heart's mark is listed. While a
    // mark is due, its shot takes the turn, and the breath count stands still.
    if (awakens(0.6f, BuffData::C_LONG_DRAGON_HEART_EXE))
        fight.Shoot(Skill::C_SKILL_DRAGON_HEART);
    else if (awakens(0.2f, BuffData::C_LONG_DEAMON_SOUL_EXE))
        fight.Shoot(Skill::C_SKILL_DAEMON_SOUL);
    else if (!Breathes(fight, 5, Skill::C_SKILL_DEVIL_BLESS))
        fight.FrontOrApproach(Skill::C_SKILL_DEVIL_ATACK);
}

void LastHero(const EnemyEncounter& fight)
{
    int& step = fight.enemy.m_AiCnt;
    // After the potion his health is above half again, so it is the step of 13 or more that keeps
    // him here.
    if (fight.HpBelow(0.5f) || step >= kMiracleStep)
        DesperateHero(fight);
    else if (HerosRound(fight, step))
        step = (step + 1) % (2 * kStepsPerRound);
}

} // namespace behaviours
