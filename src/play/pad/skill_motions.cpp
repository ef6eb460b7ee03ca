// The motion with which the player opens each skill effect.

#include "actions/skill_data.h"
#include "core/status.h"
#include "play/game_button.h"
#include "play/game_disp.h"
#include "units/unit_data.h"

namespace {

// How a skill starts, which settles two things for PlayerSkillMotionSet: whether the turn stays
// spent, and which motion, if any, is played.
enum class Opening {
    None,      // an effect that the player's buttons do not start
    Front,     // a lunge at the cell ahead
    InPlace,   // a gesture on the spot
    FreeFront, // the same two without spending the turn
    Free,
    Refunded, // free, and the stamina comes back: its dialog charges for what is made
    AtOnce,   // free, and without a motion
};

// Tells whether the number lies in one of two ranges, both ends included, and is not a gap in the
// second. It depends on the numeric order of the constants. An effect that is given one of the
// listed numbers must be taken off the list, or OpeningOf's default will return None for it.
bool HasActiveEffect(int effect)
{
    static const List<int> unassigned{201, 203, 205, 206, 220, 221, 234, 235, 236, 239, 268};
    if (effect >= SkillData::C_ECT_ATTACK && effect <= SkillData::C_ECT_GUN_KATA)
        return true;
    return effect >= SkillData::C_ECT_BUFF_ADD && effect <= SkillData::C_ECT_CREATE_GENERIC_EXE &&
           !unassigned.Contains(effect);
}

// The cases name the exceptions, and whatever is left falls to the range test in the default. A
// new effect inside the ranges thus gets a gesture on the spot that spends the turn, until a case
// says otherwise.
Opening OpeningOf(int effect)
{
    switch (effect) {
    case SkillData::C_ECT_ATTACK:
    case SkillData::C_ECT_ATTACK_BUFF_1:
    case SkillData::C_ECT_ATTACK_CNT:
    case SkillData::C_ECT_ATTACK_BUFF_2:
    case SkillData::C_ECT_SHIELD:
    case SkillData::C_ECT_RANDOM_ATACK:
    case SkillData::C_ECT_WIND_ONE:
    case SkillData::C_ECT_STEAL:
    case SkillData::C_ECT_CAPTURE:
    case SkillData::C_ECT_NUKIUTI:
    case SkillData::C_ECT_RENZOKUKEN:
    case SkillData::C_ECT_MOUNT_POS:
    case SkillData::C_ECT_SOULTAKER:
    case SkillData::C_ECT_KICK:
    case SkillData::C_ECT_POWER_BURST:
    case SkillData::C_ECT_BOOK_ATACK:
    case SkillData::C_ECT_GRAP_ATACK:
    case SkillData::C_ECT_SEOINAGE:
    case SkillData::C_ECT_PANETRATE:
    case SkillData::C_ECT_TEMP_TYPE_ATACK:
    case SkillData::C_ECT_FRONT_REPAER: return Opening::Front;
    // Played like the lunges above, but the turn change is taken back.
    case SkillData::C_ECT_NOT_TURN_ATTACK:
    case SkillData::C_ECT_BAT_FUNG: return Opening::FreeFront;
    case SkillData::C_ECT_REMOVE:
    case SkillData::C_ECT_ATACK_PET:
    case SkillData::C_ECT_WAIT_PET:
    case SkillData::C_ECT_BUFF_NON_TURN:
    case SkillData::C_ECT_NOT_TURN_FAR_BUFF: return Opening::Free;
    case SkillData::C_ECT_CREATE_DRUG:
    case SkillData::C_ECT_CREATE_FOOD:
    case SkillData::C_ECT_BREAK_ITEM:
    case SkillData::C_ECT_COPY_ITEM:
    case SkillData::C_ECT_NINJUTSU:
    case SkillData::C_ECT_BOX:
    case SkillData::C_ECT_CREATE_GENERIC: return Opening::Refunded;
    case SkillData::C_ECT_ESCAPE:
    case SkillData::C_ECT_SKILL_SELECT:
    case SkillData::C_ECT_FORM_SELECT:
    case SkillData::C_ECT_SELECT_TARGET: return Opening::AtOnce;
    // Named one by one so that the range test below cannot turn any of them into a gesture.
    case SkillData::C_ECT_EXPLOD:
    case SkillData::C_ECT_EQP_DROP:
    case SkillData::C_ECT_BAG_DROP:
    case SkillData::C_ECT_EQP_BREAK:
    case SkillData::C_ECT_WIND_RANGE_ENEMY:
    case SkillData::C_ECT_LEVELDOWN:
    case SkillData::C_ECT_STAMINADAMAGE:
    case SkillData::C_ECT_CONST_DMGUP:
    case SkillData::C_ECT_WIND_TRAP:
    case SkillData::C_ECT_FIRE_FLOWER:
    case SkillData::C_ECT_POISON_GAS:
    case SkillData::C_ECT_EQP_DROP_EN:
    case SkillData::C_ECT_KANKIN:
    case SkillData::C_ECT_OUT_BOX:
    case SkillData::C_ECT_OUT_BOX_EXE:
    case SkillData::C_ECT_SHOTGUN:
    case SkillData::C_ECT_MADAN:
    case SkillData::C_ECT_SILVER_BULLET: return Opening::None;
    // Numbers outside the ranges, or in a gap, start nothing.
    default: return HasActiveEffect(effect) ? Opening::InPlace : Opening::None;
    }
}

} // namespace

// SkillExecute calls this after it has taken the cost and changed the turn. addPos is a step
// relative to the player, not a cell: from (5, 5) a step of (1, 0) aims at (6, 5).
void GameButton::PlayerSkillMotionSet(Ref<UnitData> ud, Ref<SkillData> sd, Pos addPos)
{
    const Opening opening = OpeningOf(sd->m_nEffectNo);
    // Leaves before the turn change is touched, so no motion starts and nothing is taken back.
    if (opening == Opening::None)
        return;
    // FreeFront, Free, Refunded and AtOnce all undo the change that the caller has just made.
    if (opening != Opening::Front && opening != Opening::InPlace)
        GameDisp::ChancelTurnChange();
    if (opening == Opening::AtOnce) {
        // With no motion to carry the skill, the effect is run right here, without a target.
        sd->ExecuteSkill(SkillData::C_TMG_SKILL_EXECUTE, ud, nullptr);
        return;
    }

    const bool lunges = opening == Opening::Front || opening == Opening::FreeFront;
    // The motion is given the skill's id, not the skill. Its length is m_AtackFrame, so it follows
    // the chosen game speed.
    ud->MotionSet(lunges ? UnitData::C_MTN_FRONT_SKILL : UnitData::C_MTN_NONTARGET_SKILL, ud->Chip(),
                  ud->m_clsPos.Add(addPos), sd->m_nSkillIdSkill, UnitData::m_AtackFrame, false);
    // Only stamina is handed back: if GetUseStamina gives 8 for this unit, the current stamina
    // rises by 8. HP is not restored here.
    if (opening == Opening::Refunded)
        ud->m_clsRealStatus->m_nNowStamina += sd->GetUseStamina(ud);
}
