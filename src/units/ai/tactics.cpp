/*
 * Turns offsets into steps and reservations for enemies and allies. For a single step, an ordered
 * list of candidates goes to TryStep, which hands the first one that MovePermission accepts to
 * MoveBy. Attacks and skills go through Reserve instead, and TurnToward supplies the cell ahead
 * where the unit has to face its target first.
 */
#include "units/ai/tactics.h"

#include "core/game_main.h"
#include "floor/map_data.h"
#include "units/enemy_data.h"
#include "units/friend_data.h"
#include "units/unit_data.h"

namespace {

Pos Signs(Pos offset)
{
    return {(offset.pX > 0) - (offset.pX < 0), (offset.pY > 0) - (offset.pY < 0)};
}

// Straight along the offset, or else along one of its axes or sideways.
List<Pos> StepsAlong(Pos offset)
{
    // An offset of (3, -2) gives (1, -1), (0, -1) and (1, 0). A zero offset gives no steps, so
    // TryStep fails.
    const auto [x, y] = Signs(offset);
    if (x != 0 && y != 0)
        return {{x, y}, {0, y}, {x, 0}};
    if (x != 0)
        return {{x, 0}, {0, 1}, {0, -1}};
    if (y != 0)
        return {{0, y}, {1, 0}, {-1, 0}};
    return {};
}

// Like StepsAlong, but it slips past what stands in the way before it gives up ground.
List<Pos> StepsToward(Pos offset)
{
    const auto [x, y] = Signs(offset);
    if (x != 0 && y != 0)
        return offset.pX < offset.pY ? List<Pos>{{x, y}, {0, y}, {x, 0}} : List<Pos>{{x, y}, {x, 0}, {0, y}};
    // The forward diagonals come before the sideways steps because they still gain a column.
    if (x != 0)
        return {{x, 0}, {x, 1}, {x, -1}, {0, 1}, {0, -1}};
    if (y != 0)
        return {{0, y}, {1, y}, {-1, y}, {1, 0}, {-1, 0}};
    return {};
}

} // namespace

bool Tactics::MovePermission(Pos posFrom, Pos posTo)
{
    const Ref<MapData> map = GameMain::Map();
    // A diagonal from (2, 2) to (3, 3) needs floor at (3, 2) and (2, 3), but these need not be
    // vacant. For a straight step the two cells are just the start and the destination.
    return map->IsVacant(posTo) && map->IsFloor({posTo.pX, posFrom.pY}) && map->IsFloor({posFrom.pX, posTo.pY});
}

int Tactics::WherePlayer(Pos clsDistance)
{
    return Pos().GetDirection(clsDistance);
}

bool Tactics::InFightRangeCheck(Pos clsDistance, int nDistance)
{
    return nDistance == 1 || (std::abs(clsDistance.pX) == 1 && std::abs(clsDistance.pY) == 1);
}

bool Tactics::InLineOfFire(Pos clsDistance, int nDistance, int nRange)
{
    const auto [x, y] = clsDistance;
    // The limit is strict: a range of 5 reaches a distance of 4. An offset of (3, -3) is in line,
    // (3, 2) is not.
    return nDistance < nRange && (x == 0 || y == 0 || std::abs(x) == std::abs(y));
}

void Tactics::MoveToTarget(Pos clsDistance)
{
    TryStep(StepsToward(clsDistance));
}

bool Tactics::TryStep(const List<Pos>& steps)
{
    const Pos from = Unit()->m_clsPos;
    const int index = steps.IndexIf([from](Pos step) { return MovePermission(from, from.Add(step)); });
    if (index >= 0)
        MoveBy(steps[index]);
    return index >= 0;
}

void Tactics::MoveBy(Pos offset)
{
    // Nothing is tested here, so callers must have passed the destination through MovePermission.
    UnitData& unit = *Unit();
    unit.MotionSet(UnitData::C_MTN_MOVE, unit.Chip(), unit.m_clsPos.Add(offset), UnitData::kNoSkill,
                   UnitData::m_MoveFrame, false);
}

Pos Tactics::DirToPos(int nDirection)
{
    const std::optional<Pos> step = Pos::GetVectorPos(nDirection);
    if (step)
        Unit()->m_nDirection = nDirection;
    // Without a step for this direction the unit keeps its facing, and the cell at pY - 1 serves
    // as the one ahead.
    return step.value_or(Pos(0, -1));
}

Pos Tactics::TurnToward(Pos clsDistance)
{
    return Unit()->m_clsPos.Add(DirToPos(WherePlayer(clsDistance)));
}

void Tactics::AttackReserve(const Ref<UnitData>& targetUnit)
{
    Reserve(UnitData::C_MTN_ATTACK, targetUnit->m_clsPos, UnitData::kNoSkill);
}

void Tactics::Reserve(int motion, Pos destination, int skillId)
{
    Unit()->MotionSet(motion, Unit()->Chip(), destination, skillId, UnitData::m_AtackFrame, true);
}

// Enemies

// The planned cells are all tested from where the unit stands, so it can leap over what lies between.
void EnemyData::MoveToTarget_Speed(Pos clsDistance, int nMoveNum)
{
    const Pos from = m_EnemeyUnit->m_clsPos;
    Pos planned;
    // Planning stops beside the target: for an offset of (3, 0) and three moves it goes to (1, 0),
    // then (2, 0), and ends. The total is carried out as one move.
    for (int i = 0; i < nMoveNum && Pos::GetDistance(planned, clsDistance) != 1; ++i)
        planned = planned.Add(StepsAlong(planned.GetToDistance(clsDistance)).FindIf([&](Pos step) {
            return MovePermission(from, from.Add(planned).Add(step));
        }));
    if (planned != Pos())
        MoveBy(planned);
}

void EnemyData::EscapeFromTarget(Pos clsDistance)
{
    // The offset given here points away from the target. When no step along it is permitted,
    // negating it sends the enemy toward the target instead.
    if (!TryStep(StepsAlong(clsDistance)))
        MoveToTarget(clsDistance.Multiplication(-1));
}

void EnemyData::FrontSkillReserve(Pos clsDistance, int skillId)
{
    Reserve(UnitData::C_MTN_FRONT_SKILL, TurnToward(clsDistance), skillId);
}

void EnemyData::NonTargetSkillReserve(int skillId)
{
    Reserve(UnitData::C_MTN_NONTARGET_SKILL, m_EnemeyUnit->m_clsPos.Add(0, 1), skillId);
}

bool EnemyData::OutRangeAttack(Pos clsDistance, int nDistance, int nSkillId, int nRange)
{
    // Tested before TurnToward, so a refused shot leaves the facing unchanged.
    if (!InLineOfFire(clsDistance, nDistance, nRange))
        return false;
    Reserve(UnitData::C_MTN_NONTARGET_SKILL, TurnToward(clsDistance), nSkillId);
    return true;
}

// Allies

void FriendData::FrontSkillReserve(Pos toPos, int skillId)
{
    Reserve(UnitData::C_MTN_FRONT_SKILL, toPos, skillId);
}

void FriendData::NonTargetSkillReserve(Pos toPos, int skillId)
{
    Reserve(UnitData::C_MTN_NONTARGET_SKILL, toPos, skillId);
}

bool FriendData::OutRangeAttack(Pos clsDistance, int nDistance, int nSkillId, int nRange)
{
    if (!InLineOfFire(clsDistance, nDistance, nRange))
        return false;
    // The turn comes before the diagonal is refused: for an offset of (2, 2) the result is false,
    // but the ally has already turned.
    const Pos ahead = TurnToward(clsDistance);
    if (clsDistance.pX != 0 && clsDistance.pY != 0)
        return false;
    NonTargetSkillReserve(ahead, nSkillId);
    return true;
}
