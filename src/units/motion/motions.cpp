/*
 * Starts, reserves, dispatches and ends the motions of a unit. MotionSet either stores a motion
 * for later or begins it, which records where the chip stood and runs the effects that may forbid
 * it. Motion then plays one frame per call and returns true while frames remain. ClearMotion puts
 * the chip right and returns the unit to idle. A set m_MotionDep marks a motion as under way, and
 * the cleanup relies on it.
 */
#include "units/motion/motions.h"

#include "actions/skill_data.h"
#include "core/game_main.h"
#include "core/player_data.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "floor/dungeon_object.h"
#include "floor/map_data.h"
#include "floor/trap_data.h"
#include "play/game_disp.h"
#include "units/buff_data.h"
#include "units/unit_chip.h"
#include "units/unit_data.h"

namespace {

void RestoreTint(const UnitData& unit, Handle<Object> chip)
{
    chips::Picture(chip)->SetColor({unit.m_InitColorR, unit.m_InitColorG, unit.m_InitColorB, 1});
}

// Whatever cuts a motion short must not leave the chip between two cells, or half faded.
void FinishLook(const UnitData& unit)
{
    const Handle<Object> chip = unit.Chip();
    // Without m_MotionDep no motion has begun, so the stored offset and tint must not be used.
    if (!chip || !unit.m_MotionDep)
        return;
    motions::Settle(unit);
    // Only the damage motion flickers the chip, so only it needs its tint back.
    if (unit.m_MotionDiv == UnitData::C_MTN_DAMAGE)
        RestoreTint(unit, chip);
}

void Begin(UnitData& unit, int kind, Handle<Object> chip, std::optional<Pos> destination, int frames)
{
    // Must come first: it finishes the old motion with the kind and offset that the lines below
    // overwrite.
    FinishLook(unit);
    unit.m_MotionDiv = kind;
    unit.m_MotionFrame = unit.m_MotionNum = frames;
    unit.m_MotionDep = unit.m_clsPos;
    unit.m_MotionDst = destination;
    // How far the chip stands from the exact point of its cell. Settle adds this to the cell the
    // unit is on by then, so it has to be measured before m_clsPos changes.
    const Vec2 offset = chip->LocalPosition() - chips::CellPoint(unit.m_clsPos);
    unit.m_InitPosX = offset.x;
    unit.m_InitPosY = offset.y;
}

void RememberTint(UnitData& unit, Handle<Object> chip)
{
    const Color tint = chips::Picture(chip)->GetColor();
    unit.m_InitColorR = tint.r;
    unit.m_InitColorG = tint.g;
    unit.m_InitColorB = tint.b;
    unit.m_InitColorA = tint.a;
}

// Confusion may change the destination here.
bool EffectsAllow(UnitData& unit, int timing)
{
    // The effects run first, and they may take the unit off the floor, so that is checked
    // afterwards.
    return unit.ExecuteBuff(timing) != BuffData::kBlocked && unit.IsOnFloor();
}

// The unit takes its new cell as the step begins, and an ally that stands there takes the old one.
bool BeginStep(UnitData& unit)
{
    if (!EffectsAllow(unit, BuffData::C_TMG_MOVE))
        return false;
    // Read only now, since the effects above may have changed the destination. A move needs one.
    const Pos from = unit.m_clsPos, to = unit.m_MotionDst.value();
    // A step onto its own cell is allowed and still plays its frames, but there is nothing to
    // swap.
    if (from == to)
        return true;

    MapData::CellData& left = GameMain::Map()->Cell(from);
    MapData::CellData& entered = GameMain::Map()->Cell(to);
    if (const Ref<UnitData> other = entered.m_UnitData) {
        // A step that was reserved can find its cell taken.
        if (!other->IsFriend())
            return false;
        // The ally gets the same number of frames, so both arrive together. Begin has to run
        // before its m_clsPos changes, or the offset would be measured from the wrong cell.
        Begin(*other, UnitData::C_MTN_MOVE, entered.m_UnitObject, from, unit.m_MotionNum);
        other->m_clsPos = from;
        other->m_nDirection = UnitData::GetDirection(to, from);
    }
    unit.m_clsPos = to;
    // The swap serves both cases: an ally moves to the cell left behind, and an empty cell leaves
    // that one empty.
    std::swap(left.m_UnitData, entered.m_UnitData);
    std::swap(left.m_UnitObject, entered.m_UnitObject);
    return true;
}

bool BeginAction(UnitData& unit)
{
    // Any motion but a step, by any unit, stops the player's automatic walk, being hurt included.
    if (GameDisp::m_AutoMoveFlg)
        GameMain::m_PlayerData->EndAutoMove();

    switch (unit.m_MotionDiv) {
    case UnitData::C_MTN_ATTACK:
    case UnitData::C_MTN_FRONT_SKILL:
        if (!EffectsAllow(unit, BuffData::C_TMG_ACTIVE))
            return false;
        // Notes at the start whether somebody stands on the target cell; Strike reads it at the
        // end, so a skill begun at an empty cell does not hit one who walks in meanwhile. It
        // follows the effects because they may change the target.
        unit.m_AtkExtFlg = GameMain::Map()->GetCellUnitData(unit.m_MotionDst.value()) != nullptr;
        return true;
    case UnitData::C_MTN_NONTARGET_SKILL: return EffectsAllow(unit, BuffData::C_TMG_ACTIVE);
    default: return true;
    }
}

} // namespace

void UnitData::MotionSet(int nMotionDiv, Handle<Object> obj, std::optional<Pos> destination, int skilId, int frame,
                         bool nReserveFlg)
{
    // Many a caller has just hurt this unit, and it may have died of it.
    if (!IsOnFloor())
        return;
    // A reservation leaves the current motion running, and a later one replaces it.
    if (nReserveFlg) {
        m_MotionReserve = nMotionDiv;
        m_MotionRsvDst = destination;
        m_MotionRsvFrm = frame;
        m_RsvSkillId = skilId;
        return;
    }

    // The effects run below may drop the last other reference to this unit while its method is
    // still running.
    const Ref<UnitData> keepAlive = Self();
    Begin(*this, nMotionDiv, obj, destination, frame);
    // Comes after Begin, which has restored the tint of an interrupted damage motion; before it, a
    // faded picture could be remembered.
    RememberTint(*this, obj);
    if (!(nMotionDiv == C_MTN_MOVE ? BeginStep(*this) : BeginAction(*this))) {
        ClearMotion();
        return;
    }
    // Uses the destination left by the effects. A motion without one keeps the unit's facing.
    if (m_MotionDep && m_MotionDst)
        m_nDirection = GetDirection(*m_MotionDep, *m_MotionDst);
    if (skilId >= 0)
        m_SkillId = skilId;
}

void UnitData::StartDamageMotion()
{
    MotionSet(C_MTN_DAMAGE, Chip(), std::nullopt, kNoSkill, m_DamageFrame, false);
}

void UnitData::ReserveDamageMotion()
{
    MotionSet(C_MTN_DAMAGE, Chip(), std::nullopt, kNoSkill, m_DamageFrame, true);
}

void UnitData::ClearMotion()
{
    // Has to precede the resets, as it reads the kind and departure they erase. On an idle unit it
    // does nothing.
    FinishLook(*this);
    m_MotionDiv = C_MTN_NON;
    m_MotionFrame = m_MotionNum = 0;
    m_MotionDep = m_MotionDst = std::nullopt;
}

// Also drops the reserved motion and the repeat counts, which ClearMotion leaves alone.
void UnitData::ClearAllMotions()
{
    ClearMotion();
    m_MotionReserve = C_MTN_NON;
    m_MotionRsvDst.reset();
    m_LoopCnt = m_LoopNum = 0;
}

bool UnitData::Motion()
{
    // A motion can end in the unit's death, so it is kept alive until the call returns.
    const Ref<UnitData> keepAlive = Self();
    switch (m_MotionDiv) {
    case C_MTN_MOVE: return Move();
    case C_MTN_ATTACK: return Attack();
    case C_MTN_DAMAGE: return Damage();
    case C_MTN_FRONT_SKILL: return SkillFront(SkillData::GetSkillFromMaster(m_SkillId));
    case C_MTN_NONTARGET_SKILL: return SkillNonTarget(SkillData::GetSkillFromMaster(m_SkillId));
    default: return false;
    }
}

namespace motions {

bool IsFirstFrame(const UnitData& unit)
{
    return unit.m_MotionFrame == unit.m_MotionNum;
}

bool Lunge(UnitData& unit)
{
    if (unit.m_MotionFrame < 2)
        return false;
    const Pos toward = unit.m_MotionDst ? unit.m_MotionDep->GetToDistance(*unit.m_MotionDst) : Pos();
    const bool outward = unit.m_MotionFrame > unit.m_MotionNum / 2;
    // With 8 frames each moves 1/16 of the way: frames 8 to 5 go out and 4 to 2 come back. The
    // chip ends 1/16 short of home, which Settle corrects.
    unit.Chip()->MoveBy(chips::CellPoint(toward) * ((outward ? 0.5f : -0.5f) / unit.m_MotionNum));
    --unit.m_MotionFrame;
    return true;
}

void Settle(const UnitData& unit)
{
    unit.Chip()->SetLocalPosition(Vec2{unit.m_InitPosX, unit.m_InitPosY} + chips::CellPoint(unit.m_clsPos));
}

void RevealTrap(Pos pos)
{
    // An empty result is accepted, so callers may pass neighbouring cells without checking them.
    const Ref<MapData::CellData> cell = GameMain::Map()->GetCellData(pos);
    if (!cell || !cell->m_Trap)
        return;
    cell->m_Trap->Trap()->m_DispFlg = true;
    if (cell->m_TrapObject)
        cell->m_TrapObject->Get<Image>()->SetAlpha(1);
}

void StrikeTheAir(UnitData& unit)
{
    if (unit.CheckBuff(BuffData::C_DIV_DOUBLE_DAMAGE))
        unit.ExecuteBuff(BuffData::C_TMG_DOUBLE_DAMAGE);
}

} // namespace motions
