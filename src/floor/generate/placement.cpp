// Where the start, the enemies, the traps, the items and the stairs of a generated floor go.

#include "core/game_main.h"
#include "floor/dungeon_object.h"
#include "floor/map_data.h"
#include "floor/trap_data.h"

#include <fmt/format.h>
#include <stdexcept>

namespace {

constexpr int kBurningFloorOption = 2;
constexpr int kPitFloorOption = 3;
constexpr int kVisibleTraps = 11;
// After this many misses, CreateDungeonObject gives up on the object.
constexpr int kPlacementTries = 100;
constexpr int kEnemyFreeDistance = 2; // around the start

bool StandsAt(const MapData::Objects& objects, Pos pos)
{
    return objects.Any([pos](const Ref<DungeonObject>& object) { return object->m_Pos.Compare(pos); });
}

Pos DrawPos(int startX, int startY, int width, int height)
{
    // x is drawn before y. Swapping the two would lay out a different floor from the same seed.
    const int x = GameMain::rnd.Next(startX, startX + width);
    const int y = GameMain::rnd.Next(startY, startY + height);
    return {x, y};
}

// Draws until a cell fits. When no cell of the floor does, it draws nothing.
template <class Test> std::optional<Pos> DrawCell(const MapData& map, Test fits)
{
    // This scan guarantees that the loop below ends. The loop itself tests only fits, so a test
    // passed in here must turn down cells that are not floor, as IsFloor and ObjectSetCheck do.
    const auto anyFits = [&](const List<MapData::CellData>& row) {
        return row.Any([&](const MapData::CellData& cell) { return cell.IsFloor() && fits(cell.m_Pos); });
    };
    if (!map.m_MapData.Any(anyFits))
        return std::nullopt;
    for (;;)
        if (const Pos pos = DrawPos(0, 0, map.m_mapWidth, map.m_mapHeight); fits(pos))
            return pos;
}

std::optional<Pos> DrawTrapCell(const MapData& map)
{
    return DrawCell(map,
                    [&](Pos pos) { return map.ObjectSetCheck(pos, DungeonObject::C_OBJ_DIV_TRAP, map.m_TrapArray); });
}

void AddVisibleTrap(MapData& map, int kind, Pos pos)
{
    const Ref<TrapData> trap = GameMain::m_TrapMaster[kind]->Create();
    trap->m_DispFlg = true;
    map.m_TrapArray.Add(MakeRef<DungeonObject>(trap, pos));
}

// The search is repeated for each trap and counts those already placed, so a crowded floor gets
// fewer than 11.
void PlaceVisibleTraps(MapData& map, int kind)
{
    for (int i = 0; i < kVisibleTraps; ++i)
        if (const std::optional<Pos> pos = DrawTrapCell(map))
            AddVisibleTrap(map, kind, *pos);
}

// A floor must have its stairs: on a full one they take the place of the last trap.
void PlaceStairs(MapData& map)
{
    std::optional<Pos> pos = DrawTrapCell(map);
    if (!pos) {
        if (map.m_TrapArray.Empty())
            throw std::runtime_error(fmt::format("floor {} has no cell for the stairs", map.m_nFloorNo));
        // This cell passed the same trap test when the last trap was placed there, so it needs no
        // new test.
        pos = map.m_TrapArray.Last()->m_Pos;
        map.m_TrapArray.RemoveAt(map.m_TrapArray.Count() - 1);
    }
    AddVisibleTrap(map, TrapData::C_TRAP_STAIRS, *pos);
}

// By weight, the first candidate weighing one more. Takes its draw even when there is none.
Ref<DungeonObject> DrawCandidate(const MapData::Objects& candidates)
{
    // With rates 3 and 2 the total is 6 and the draw is 0 to 5. The first candidate's threshold is
    // 4, so it takes draws 0 to 3; the second reaches 6 and takes 4 and 5.
    int total = 1;
    for (const Ref<DungeonObject>& candidate : candidates)
        total += candidate->m_PopRate;

    const int draw = GameMain::rnd.Next(0, total);
    int threshold = 1;
    return candidates.FindIf([&](const Ref<DungeonObject>& candidate) {
        threshold += candidate->m_PopRate;
        return threshold > draw;
    });
}

} // namespace

// The generators call this last, once rooms, corridors and walls are in place. The order inside
// matters: the start comes first because the placement tests read m_InitPos, and traps come before
// items because items avoid them. All steps draw from the same random sequence, so moving one
// changes the floors that a seed gives.
void MapData::Populate(const FloorInf& flrInf, const Objects& templates, int extraItems)
{
    // Any floor cell will do for the start, including one in a corridor.
    const std::optional<Pos> start = DrawCell(*this, [this](Pos pos) { return IsFloor(pos); });
    if (!start)
        throw std::runtime_error(fmt::format("floor {} has no cell to start on", m_nFloorNo));
    m_InitPos = *start;

    const auto scatter = [&](int kind, int count) {
        return CreateDungeonObject(CreatePopRate(templates, kind), count, 0, 0, m_mapWidth, m_mapHeight);
    };
    m_EnemyArray = scatter(DungeonObject::C_OBJ_DIV_ENEMY, flrInf.m_EnemeyNum);
    // This replaces the whole list, so the visible traps of the floor option have to be added
    // after it.
    m_TrapArray = scatter(DungeonObject::C_OBJ_DIV_TRAP, flrInf.m_TrapNum);
    if (flrInf.m_MapOption == kBurningFloorOption)
        PlaceVisibleTraps(*this, TrapData::C_TRAP_BIRNING);
    else if (flrInf.m_MapOption == kPitFloorOption)
        PlaceVisibleTraps(*this, TrapData::C_TRAP_FALL);
    m_ItemArray = scatter(DungeonObject::C_OBJ_DIV_ITEM, flrInf.m_ItemNum + extraItems);
    PlaceStairs(*this);
}

// Both ends of the floor range count: from 3 to 5 means floors 3, 4 and 5. MapCreate sets
// m_nFloorNo before this is used.
MapData::Objects MapData::CreatePopRate(const Objects& arrTarget, int nObjDiv) const
{
    return arrTarget.Where([&](const Ref<DungeonObject>& object) {
        return object->m_ObjectDiv == nObjDiv && object->m_StartFloor <= m_nFloorNo && m_nFloorNo <= object->m_EndFloor;
    });
}

// Picks a candidate for each object, then tries up to 100 cells for it. If none fits, the object
// is left out and no other candidate is tried, so the result may be shorter than nObjectNum. With
// no candidates the list comes back empty.
MapData::Objects MapData::CreateDungeonObject(const Objects& arrTarget, int nObjectNum, int startX, int startY,
                                              int width, int height) const
{
    Objects placed;
    for (int i = 0; i < nObjectNum; ++i) {
        const Ref<DungeonObject> candidate = DrawCandidate(arrTarget);
        for (int attempt = 0; candidate && attempt < kPlacementTries; ++attempt) {
            const Pos pos = DrawPos(startX, startY, width, height);
            // Only enemies keep away from the start, and a distance of exactly 2 is still too
            // near.
            const bool tooNear = candidate->m_ObjectDiv == DungeonObject::C_OBJ_DIV_ENEMY &&
                                 Pos::GetDistance(m_InitPos, pos) <= kEnemyFreeDistance;
            if (!tooNear && ObjectSetCheck(pos, candidate->m_ObjectDiv, placed)) {
                placed.Add(candidate->Create(pos));
                break;
            }
        }
    }
    return placed;
}

// Objects are compared with those in addArray, and items also with the traps. An enemy can
// therefore share its cell with a trap or an item.
bool MapData::ObjectSetCheck(Pos targetPos, int nObjDiv, const Objects& addArray) const
{
    if (!IsFloor(targetPos) || targetPos.Compare(m_InitPos) || StandsAt(addArray, targetPos))
        return false;
    // Keeps the four cells next to a doorway free. Contains is needed because a neighbour may lie
    // outside the map.
    for (Pos beside : {targetPos.Add(0, -1), targetPos.Add(0, 1), targetPos.Add(-1, 0), targetPos.Add(1, 0)})
        if (Contains(beside) && Cell(beside).m_Entrance)
            return false;
    // This works only while m_TrapArray is filled before the items are placed.
    if (nObjDiv == DungeonObject::C_OBJ_DIV_ITEM && StandsAt(m_TrapArray, targetPos))
        return false;
    // Where there are rooms, corridors stay clear.
    return !m_arrRect || m_arrRect->Empty() || CheckInRoom(targetPos);
}
