// Pushes, dashes and the shotgun's cone.

#include "actions/skills/steps.h"
#include "floor/map_data.h"

using namespace skills;

namespace {

constexpr int kSlideFrames = 5;
constexpr int kBlowDistance = 5;

// Where a charge throws the unit that it meets at each of its steps, as the charger sees it.
const Array<int> kBlowDirections{UnitData::C_DIR_LEFT, UnitData::C_DIR_RIGHT, UnitData::C_DIR_UL, UnitData::C_DIR_UR,
                                 UnitData::C_DIR_TOP};

Timing TimingOf(bool reserve)
{
    return reserve ? Timing::Reserved : Timing::Now;
}

void ShowImpact(Pos cell)
{
    SkillData::SetEffect(cell, 4, 5, 1, 0);
}

// True when the victim's cell is now free. One that has nowhere to fly is crushed.
bool BlowAside(const SkillData& skill, const Ref<UnitData>& charger, const Ref<UnitData>& victim, int side)
{
    // Such a unit is neither moved nor hurt, and the false ends the charge in front of it.
    if (victim->HasTrait(Status::C_TYP_WIND)) {
        Log(victim->GetName_Color() + "は吹き飛ばされないよう踏ん張った");
        return false;
    }

    // This calls SkillMove again, but with unit_blow off, so a thrown unit stops before the next
    // one and throws nobody itself. It is not reserved: the victim has to leave its cell before
    // the charger moves in.
    const List<Pos> flight =
        skill.SkillMove(victim, charger->GetRelativeDirection(side), kBlowDistance, false, true, false);
    // The flight is also empty when a status effect holds the victim, which is then crushed as if
    // against a wall.
    if (!flight.Empty()) {
        Log(victim->GetName_Color() + "は吹き飛ばされた");
        ShowImpact(flight.Last());
        return true;
    }

    Log(victim->GetName_Color() + "はつぶされた");
    // The charger's Vit is the power of this blow. Even if it kills, the function returns false
    // and the charge ends before this cell.
    UnitData::AtackCalc(charger, victim, Stats(charger).m_nVit, nullptr);
    victim->StartDamageMotion();
    ShowImpact(victim->m_clsPos);
    return false;
}

// The steps to the farthest vacant cell that no wall cuts off, or 0.
int StepsToLanding(Pos start, int direction, int distance)
{
    const Ref<MapData> map = GameMain::Map();
    // Occupied cells are passed over but cannot be landed on. With vacant, unit, vacant, wall
    // ahead and a distance of 4, the result is 3.
    int landing = 0;
    for (int steps = 1; steps <= distance && map->IsFloor(start.GetToPos(direction, steps)); ++steps)
        if (map->IsVacant(start.GetToPos(direction, steps)))
            landing = steps;
    return landing;
}

} // namespace

// Returns the cells passed, the last being where the unit ends, or nothing if it did not move.
// With unit_blow the distance must not exceed 5, the length of kBlowDirections. With neither unit
// flag, units in the way are passed over and their cells left out of the path.
List<Pos> SkillData::SkillMove(Ref<UnitData> unit, int direction, int distance, bool unit_blow, bool unit_stop,
                               bool reserve) const
{
    // Drawn once, before the loop, so that all steps lie on one line.
    if (direction == kAnyDirection)
        direction = GameMain::rnd.Next(0, 8);

    List<Pos> path;
    for (int step = 0; step < distance; ++step) {
        const Pos cell = unit->m_clsPos.GetToPos(direction, step + 1);
        if (!GameMain::Map()->IsFloor(cell))
            break;
        const Ref<UnitData> other = UnitAt(cell);
        // BlowAside acts at once, while the path is still being built: units are thrown or crushed
        // before the charger itself has moved.
        if (!other || (unit_blow && BlowAside(*this, unit, other, kBlowDirections[step])))
            path.Add(cell);
        else if (unit_blow || unit_stop)
            break;
    }

    if (path.Empty() || !MoveUnit(unit, path.Last(), kSlideFrames, TimingOf(reserve)))
        return {};
    // A reserved move has not changed m_clsPos yet, so the comparison would take every one for a
    // stumble.
    const bool stumbled = !reserve && unit->m_clsPos != path.Last(); // in confusion
    return stumbled ? List<Pos>{unit->m_clsPos} : path;
}

List<Pos> SkillData::SkillSlash(Ref<UnitData> unit, int direction, int distance, int explode, bool reserve)
{
    const Pos start = unit->m_clsPos;
    const int landing = StepsToLanding(start, direction, distance);
    if (landing == 0)
        return {};

    const SkillUse use{*this, unit, nullptr};
    // Only units short of the landing cell are hit. With vacant, unit, vacant, unit ahead and a
    // distance of 4, the landing is 3 and the unit at 4 is spared. A landing of 1 hits nobody.
    for (int steps = 1; steps < landing; ++steps) {
        if (const Ref<UnitData> target = UnitAt(start.GetToPos(direction, steps))) {
            Hit(use, target, PhysicalDamage(use, target));
            // Must follow the hit, because it marks only a unit that is already slain.
            MarkToExplode(target, explode);
        }
    }

    const Pos destination = start.GetToPos(direction, landing);
    MoveUnit(unit, destination, kSlideFrames, TimingOf(reserve));
    return {destination};
}

List<Pos> SkillData::GetShotgunPos(const Ref<UnitData>& from)
{
    constexpr int kCellsThatSpread = 4; // the muzzle, and the three after it
    List<Pos> cone{from->GetForwordPos()};
    // The list grows while it is read by index, so the first round supplies the cells that the
    // later rounds spread from. Contains keeps a cell shared by two of them from being listed
    // twice. Walls and the map's edge are not checked here.
    for (int i = 0; i < kCellsThatSpread; ++i)
        for (const auto& [direction, cell] : cone[i].GetTriPos(from->m_nDirection))
            if (!cone.Contains(cell))
                cone.Add(cell);
    return cone;
}
