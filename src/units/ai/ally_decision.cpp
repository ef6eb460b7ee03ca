/*
 * Decides what an ally does when its turn comes. FriendAiProc chooses a target; if there is one,
 * the ally turns toward it and a routine picked by m_AINo decides how to fight, otherwise the ally
 * keeps to the player and may pass on a lasting effect. The routines carry out their choice
 * through an Encounter, which pairs the ally with its opponent, or reserve a skill on the ally
 * itself.
 */
#include "actions/skill_codes.h"
#include "core/game_main.h"
#include "core/job.h"
#include "core/status.h"
#include "floor/map_data.h"
#include "units/ai/encounter.h"
#include "units/buff_data.h"
#include "units/friend_data.h"
#include "units/unit_data.h"

namespace {

using Skill = SkillCodes;

// Serves as the starting distance, so it has to exceed any distance found on a map.
constexpr int kFartherThanAny = 999;
constexpr int kRange = EnemyData::C_RANGE_SHOT;

// A painted enemy wherever it is, or else the nearest in sight. An ally that was set loose sees its whole room.
Ref<UnitData> ChooseTarget(const FriendData& ally)
{
    const Ref<UnitData>& unit = ally.m_FriendUnit;
    const bool loose = unit->CheckBuff(BuffData::C_DIV_PET_RUN);
    Ref<UnitData> nearest;
    int best = kFartherThanAny;
    for (const Ref<UnitData>& enemy : GameMain::Map()->EnemyUnits()) {
        // Ends the search at once, even if a nearer enemy was already found and however far away
        // the painted one is.
        if (enemy->CheckBuff(BuffData::C_DIV_PAINT_BULLET))
            return enemy;
        const int distance = Pos::GetDistance(unit->m_clsPos, enemy->m_clsPos);
        // Strictly nearer, so among enemies at the same distance the first in the list is kept.
        if (distance < best && (distance <= ally.m_Eye || (loose && GameMain::Map()->CheckWithRoom(unit, enemy)))) {
            nearest = enemy;
            best = distance;
        }
    }
    return nearest;
}

// The better a doll was made, the further down the tree its job lies.
int Grade(const UnitData& doll)
{
    return doll.m_clsJob->m_nJobNo;
}

// The last turn before the clash is the one to take a stance in.
bool CanTakeStance(const Encounter& fight, int leastGrade)
{
    // The buff list must be empty, so a doll already under any buff does not take a stance on top
    // of it.
    return fight.Distance() == 2 && Grade(fight.Self()) >= leastGrade && fight.Stats().m_arrBuffer.Empty();
}

bool MendsItself(const UnitData& doll)
{
    // The roll stands last, so it is made only for a doll that is good enough and has lost health.
    return Grade(doll) >= 5 && doll.m_clsRealStatus->m_nNowHp < doll.m_clsRealStatus->m_nMaxHp && GameMain::Roll(10);
}

// Below grade 2 a doll just strikes or comes closer. From 2 up, a neighbour may get a straight; if
// that roll fails, grades 2 to 4 strike plainly and grade 5 or more uses the upper. The stance
// needs grade 4.
void AttackDoll(FriendData& ally, const Encounter& fight)
{
    const int grade = Grade(fight.Self());
    if (CanTakeStance(fight, 4))
        ally.NonTargetSkillReserve(fight.Self().GetForwordPos(), Skill::C_SKILL_OFFENCE);
    else if (!fight.Adjacent() || grade < 2)
        fight.MeleeOrApproach();
    else if (GameMain::Roll(50))
        fight.Front(Skill::C_SKILL_STRAIGHT);
    else if (grade >= 5)
        fight.Front(Skill::C_SKILL_UPPER);
    else
        fight.Attack();
}

void MagicDoll(const Encounter& fight)
{
    const int grade = Grade(fight.Self());
    // Grades 0 and 1 shoot the arrow, 2 and 3 fire, and 4 or more the high fire.
    fight.ShootOrApproach(grade < 2   ? Skill::C_SKILL_MAGIC_ARROW
                          : grade < 4 ? Skill::C_SKILL_FIRE
                                      : Skill::C_SKILL_HIGHFIRE,
                          kRange);
}

// The stance goes before healing, and healing before any blow. Healing does not ask how far off
// the enemy is, so a hurt doll may spend its turn on it before the two have met.
void DefenceDoll(FriendData& ally, const Encounter& fight)
{
    if (CanTakeStance(fight, 2))
        ally.NonTargetSkillReserve(fight.Self().GetForwordPos(), Skill::C_SKILL_DEFFENCE);
    else if (MendsItself(fight.Self()))
        ally.NonTargetSkillReserve(fight.Self().GetForwordPos(), Skill::C_SKILL_HEAL);
    else if (Grade(fight.Self()) < 4)
        fight.MeleeOrApproach();
    else
        fight.MeleeWithFront(30, Skill::C_SKILL_SHIELD_BUSH);
}

void Pet(int attackType, const Encounter& fight)
{
    switch (attackType) {
    case FriendData::C_ATTACK_NORMAL: return fight.MeleeOrApproach();
    case FriendData::C_ATTACK_FIRE: return fight.ShootOrApproach(Skill::C_SKILL_FIRE, kRange);
    case FriendData::C_ATTACK_ICE: return fight.ShootOrApproach(Skill::C_SKILL_ICEBULLET, kRange);
    case FriendData::C_ATTACK_POISON: return fight.MeleeWithShot(30, Skill::C_SKILL_POISON, kRange);
    case FriendData::C_ATTACK_SUMI: return fight.MeleeWithShot(20, Skill::C_SKILL_INK, 2);
    case FriendData::C_ATTACK_LEVELDOWN: return fight.MeleeWithFront(40, Skill::C_SKILL_LEVELDOWN);
    // An attack type not listed here leaves the pet idle for the turn, though already turned
    // toward its target.
    default: return;
    }
}

void Engage(FriendData& ally, const Encounter& fight)
{
    // The turn comes first, as the routines may reserve a skill for the cell in front of the ally.
    // Kinds without a case below do no more than turn.
    ally.TurnToward(fight.Offset());
    switch (ally.m_AINo) {
    case FriendData::C_AI_DOLL_ATTACK: return AttackDoll(ally, fight);
    case FriendData::C_AI_DOLL_MAGIC: return MagicDoll(fight);
    case FriendData::C_AI_DOLL_DEFENCE: return DefenceDoll(ally, fight);
    case FriendData::C_AI_PET_NORMAL: return Pet(ally.m_AttackType, fight);
    case FriendData::C_AI_FIRE: return fight.ShootOrApproach(Skill::C_SKILL_FIRE, kRange);
    default: return;
    }
}

void Accompany(FriendData& ally)
{
    // Here the player takes the opponent's place, so the distance and the approach refer to the
    // player, while Self is still the ally.
    const Encounter player(ally, GameMain::PlayerUnit());
    switch (ally.m_AINo) {
    case FriendData::C_AI_DOLL_ATTACK:
    case FriendData::C_AI_DOLL_MAGIC:
    case FriendData::C_AI_PET_NORMAL:
    case FriendData::C_AI_FIRE:
        if (player.Distance() != 1)
            player.Approach();
        break;
    case FriendData::C_AI_DOLL_DEFENCE:
        // The turn is an argument of the reservation, so the doll faces the player only when it
        // really heals. It does not follow the player from here.
        if (MendsItself(player.Self()))
            ally.NonTargetSkillReserve(ally.TurnToward(player.Offset()), Skill::C_SKILL_HEAL);
        break;
    case FriendData::C_AI_HIKARINO_TAMA: player.Approach(); break;
    case FriendData::C_AI_NIGURUMA:
        if (!player.Adjacent())
            player.Approach();
        break;
    default: break;
    }
    // Reached only on turns without a target, so an ally busy with an enemy does not renew its
    // effect on the player.
    if (const std::optional<int> gift = ally.LongEffect())
        GameMain::PlayerUnit()->m_clsRealStatus->AddLongBuffList(*gift);
}

} // namespace

void FriendData::FriendAiProc()
{
    // An ally with a motion destination already set, or one that is not on the floor, sits out.
    if (m_FriendUnit->m_MotionDst || !m_FriendUnit->IsOnFloor())
        return;
    // Acting may drop the ally from the lists that hold it; this reference keeps the object alive
    // until the function ends.
    const Ref<FriendData> keepAlive = Self();
    if (const Ref<UnitData> target = ChooseTarget(*this)) {
        Engage(*this, Encounter(*this, target));
    } else {
        // No enemy is left to chase, so the ally stops being loose and goes back to its normal
        // sight.
        m_FriendUnit->EndBuff(BuffData::C_DIV_PET_RUN);
        Accompany(*this);
    }
}

// Empty for the kinds that give no lasting effect, which the caller takes as nothing to add.
std::optional<int> FriendData::LongEffect() const
{
    switch (m_AINo) {
    case C_AI_IYASHI: return BuffData::C_LONG_IYASHI_KI_EXE;
    case C_AI_HIKARINO_TAMA: return BuffData::C_LONG_HIKARI_TAMA_EXE;
    case C_AI_NIGURUMA: return BuffData::C_LONG_NIGURUMA_EXE;
    default: return std::nullopt;
    }
}
