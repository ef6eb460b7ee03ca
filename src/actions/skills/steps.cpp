/*
 * Supplies the building blocks of skill effects: finding units, working out damage, striking,
 * healing, afflicting and moving. An effect usually wraps its call in a SkillUse, gets a number
 * from one of the damage functions and passes it to Hit, which strikes through UnitData::AtackCalc
 * and then shows the result. Healing goes through RestoreHp and status effects through Afflict,
 * and both, like Strike and MoveUnit, do nothing for a unit no longer on the floor. Order matters
 * around damage, since working it out can use up a buff, and marking a unit to explode works only
 * once it is slain.
 */
#include "actions/skills/steps.h"

#include "engine/base/clock.h"
#include "engine/base/strings.h"
#include "floor/dungeon_object.h"
#include "floor/map_data.h"
#include "play/game_disp.h"
#include "play/hud/damage_object.h"

#include <fmt/format.h>

namespace skills {
namespace {

constexpr int kHealNumberFrames = 6;
constexpr int kCameraFrames = 2;
constexpr std::string_view kCartName = "荷車";

// A reserved step is only tried later; these are the effects that will refuse it.
bool IsHeld(const Ref<UnitData>& unit)
{
    for (int kind : {BuffData::C_DIV_PARALYZE, BuffData::C_DIV_NOTMOVE, BuffData::C_DIV_STUN, BuffData::C_DIV_SLEEP,
                     BuffData::C_DIV_ICE})
        if (unit->CheckBuff(kind))
            return true;
    return false;
}

} // namespace

Ref<UnitData> UnitAt(Pos cell)
{
    return GameMain::Map()->GetCellUnitData(cell);
}

List<Pos> Diamond(Pos centre, int radius)
{
    // A radius of 1 gives 5 cells, 2 gives 13, and a negative one none. Cells beyond the map's
    // edge are not filtered out.
    List<Pos> cells;
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
            if (std::abs(dx) + std::abs(dy) <= radius)
                cells.Add(centre.Add(dx, dy));
    return cells;
}

List<Ref<UnitData>> HostilesAround(const SkillUse& use, const Ref<UnitData>& centre, int radius)
{
    // Hostility is judged from the user, not from the centre, which may itself be an enemy.
    return centre->GetAroundUnits(radius).Where([&](const Ref<UnitData>& unit) { return use.from->CheckEnemy(unit); });
}

int PhysicalDamage(const SkillUse& use, const Ref<UnitData>& unit)
{
    return use.skill.GetPhysicNormalDamage(use.from, unit);
}

int MagicDamage(const SkillUse& use, const Ref<UnitData>& unit)
{
    return use.skill.GetMagicNormalDamage(use.from, unit);
}

int PiercingDamage(const SkillUse& use, const Ref<UnitData>& unit)
{
    return use.skill.GetPanetrateNormalDamage(use.from, unit);
}

// In this order: the first formula that meets the target's defence spends the user's stamp.
int PhysicalAndPiercingDamage(const SkillUse& use, const Ref<UnitData>& unit)
{
    // Kept as a statement of its own because C++ does not fix which operand of + is evaluated
    // first.
    const int physical = PhysicalDamage(use, unit);
    return physical + PiercingDamage(use, unit);
}

int FullDamage(const SkillUse& use, const Ref<UnitData>& unit)
{
    // The magic formula leaves the stamp alone, so the physical part still finds it.
    const int magic = MagicDamage(use, unit);
    return magic + PhysicalAndPiercingDamage(use, unit);
}

int WeightedStats(const SkillUse& use)
{
    int sum = 0;
    // Relies on the stat constants from STR to MND being consecutive. Each product is cut down on
    // its own, unlike AtRate, which rounds up: two stats of 15 at 50 percent add 7 + 7 = 14.
    for (int stat = Status::C_SET_DAT_STR; stat <= Status::C_SET_DAT_MND; ++stat)
        sum += Stats(use.from).GetData(stat) * use.Factors().GetData(stat) / 100;
    return sum;
}

void Strike(const SkillUse& use, const Ref<UnitData>& unit, int damage)
{
    if (unit->IsOnFloor())
        UnitData::AtackCalc(use.from, unit, damage, use.skill.Self());
}

void ShowHit(const SkillUse& use, const Ref<UnitData>& unit)
{
    use.skill.SetEffect(unit);
    unit->StartDamageMotion();
}

void Hit(const SkillUse& use, const Ref<UnitData>& unit, int damage)
{
    // The blow comes first, so the animation and the damage motion start with the HP already
    // changed.
    Strike(use, unit, damage);
    ShowHit(use, unit);
}

// A unit that did not budge flinches at once: left idle, it would take its turn even when slain.
void FlinchAfterPush(const Ref<UnitData>& unit)
{
    // While the unit still slides, the damage motion is reserved, as the last argument says, so it
    // does not cut the slide short.
    if (unit->m_MotionDiv == UnitData::C_MTN_MOVE)
        unit->MotionSet(UnitData::C_MTN_DAMAGE, unit->Chip(), std::nullopt, -1, UnitData::m_DamageFrame, true);
    else
        unit->StartDamageMotion();
}

void MarkToExplode(const Ref<UnitData>& unit, int size)
{
    // Call this after the damage: a living unit is left unmarked, even if it dies later in the
    // same effect. A size other than 1 or 2 marks nothing.
    if (IsAlive(unit))
        return;
    if (size == 1)
        Stats(unit).AddTypeList(Status::C_TYP_DEATH_BOMB);
    else if (size == 2)
        Stats(unit).AddTypeList(Status::C_TYP_DEATH_BOMB_BIG);
}

void RestoreHp(const Ref<UnitData>& unit, int amount, Pos numberCell, std::string_view numberSuffix)
{
    if (!unit->IsOnFloor())
        return;
    // The log line and the floating number show the amount asked for, even if the unit lacked less
    // HP than that.
    Stats(unit).AddData(Status::C_SET_DAT_NHP, amount);
    Log(unit->GetName_Color() + "は" + GameMain::SetColor_Heal(amount) + "回復した");
    DamageObject::Create(DamageObject::C_HEALING, fmt::format("Healing_{}{}", Clock::Ticks(), numberSuffix), numberCell,
                         amount, kHealNumberFrames, false, false);
}

bool CannotBeHealed(const Ref<UnitData>& unit)
{
    // The cart is recognised by its name alone, so kCartName must stay equal to the name the unit
    // bears. Asking also writes the log line, so ask only when a heal is being tried.
    if (unit->m_strName != kCartName)
        return false;
    Log(unit->GetName_Color() + "は回復できない");
    return true;
}

void HealUserAnd(const SkillUse& use, const List<Ref<UnitData>>& others, int amount)
{
    // The user is healed without the cart check and should not be in `others` as well, or it would
    // be healed twice.
    RestoreHp(use.from, amount, use.from->m_clsPos);
    use.skill.SetEffect(use.from);
    for (const Ref<UnitData>& unit : others) {
        if (CannotBeHealed(unit))
            continue;
        // The numbers of one tick need names of their own.
        RestoreHp(unit, amount, unit->m_clsPos, std::to_string(GameMain::rnd.Next(0, 100000)));
        use.skill.SetEffect(unit);
    }
}

void Afflict(const Ref<UnitData>& unit, const Ref<UnitData>& source, std::string_view name, int kind, Ref<Status> stats,
             int turns, int icon)
{
    // When the unit has gone, the effect is dropped without a message.
    if (unit->IsOnFloor())
        unit->SetBuff(source, name, kind, std::move(stats), turns, icon);
}

void GiveEffect(const SkillUse& use, const Ref<UnitData>& unit, int kind, Ref<Status> stats, int turns)
{
    Afflict(unit, use.from, use.skill.m_strName, kind, std::move(stats), turns, use.skill.m_nImageIndex);
}

void GiveSkillsEffect(const SkillUse& use, const Ref<UnitData>& unit)
{
    // The stat block passed on is the skill's own, the one Factors() reads; no copy is made here.
    GiveEffect(use, unit, use.skill.m_nBuffId, use.skill.m_clsStatus, use.skill.m_nTurnNum);
}

void Stun(const Ref<UnitData>& unit, const Ref<UnitData>& source, int turns)
{
    Afflict(unit, source, "気絶", BuffData::C_DIV_STUN, nullptr, turns, BuffData::C_IMG_STUN);
}

bool StandsFirm(const Ref<UnitData>& unit)
{
    // Each call for such a unit writes the line, so ask once per push.
    if (!unit->HasTrait(Status::C_TYP_WIND))
        return false;
    Log("しかし" + unit->GetName_Color() + "はその場で踏みとどまった");
    return true;
}

bool MoveUnit(const Ref<UnitData>& unit, Pos destination, int frames, Timing timing)
{
    if (!unit->IsOnFloor())
        return false;

    const bool reserved = timing == Timing::Reserved;
    // Must be read before MotionSet, which changes the position at once when the move is not
    // reserved.
    const Pos start = unit->m_clsPos;
    unit->MotionSet(UnitData::C_MTN_MOVE, unit->Chip(), destination, -1, frames, reserved);
    // An immediate move shows by the unchanged position that it was refused. A reserved one has
    // not moved yet, so the effects that would stop it are asked instead; its motion stays queued
    // even when this returns false.
    if (reserved ? IsHeld(unit) : unit->m_clsPos == start)
        return false;

    // A confused unit has stumbled somewhere else.
    if (unit->IsPlayer())
        GameMain::View()->CameraMoveSet(reserved ? destination : unit->m_clsPos, std::min(frames, kCameraFrames));
    // Runs the motion just set without waiting for the next frame, so that the unit lands before
    // the caller goes on.
    if (frames == 0)
        unit->Motion();
    return true;
}

std::optional<Pos> FarthestVacancy(Pos origin, int direction, int distance)
{
    // Searches from far to near, so the first vacancy found is the answer. At a distance of 3,
    // with the third cell taken and the second vacant, it is the second. A distance of 0 finds
    // nothing.
    for (int steps = distance; steps >= 1; --steps)
        if (const Pos cell = origin.GetToPos(direction, steps); GameMain::Map()->IsVacant(cell))
            return cell;
    return std::nullopt;
}

void Launch(const SkillUse& use, int range)
{
    // The skill's colour text must hold at least three numbers parted by ';', since three parts
    // are read without a check.
    const List<std::string> channels = Split(use.skill.m_strFlyingColor, ';');
    const Color tint{ParseFloat(channels[0]), ParseFloat(channels[1]), ParseFloat(channels[2])};
    DungeonObject::CreateFlyingObject(DungeonObject::C_OBJ_DIV_SKILL, use.from->m_clsPos, use.skill.Self(), use.from,
                                      DungeonObject::m_FlyingImage[use.skill.m_nFlyingIndex], tint, range, 0);
}

void AnimateDiamond(const SkillUse& use, Pos centre, int radius)
{
    for (Pos cell : Diamond(centre, radius))
        use.skill.SetEffect(cell, 1);
}

void HaveAlliesUse(const Ref<SkillData>& skill, const Ref<UnitData>& leader)
{
    // A unit on the friends' list is still passed over if the leader counts it as an enemy. The
    // ally itself is the user of the skill, and the empty target means the skill must not read
    // `to`.
    for (const Ref<UnitData>& ally : GameMain::Map()->FriendUnits())
        if (ally->IsOnFloor() && !leader->CheckEnemy(ally))
            skill->ExecuteSkill(SkillData::C_TMG_SKILL_EXECUTE, ally, nullptr);
}

} // namespace skills
