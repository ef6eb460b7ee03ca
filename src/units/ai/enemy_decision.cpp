// Whom an enemy goes for, and what it does while it sees nobody.

#include "core/game_main.h"
#include "core/status.h"
#include "floor/dungeon_object.h"
#include "floor/map_data.h"
#include "floor/trap_data.h"
#include "units/ai/behaviours.h"
#include "units/buff_data.h"
#include "units/unit_data.h"

namespace {

constexpr int kWholeRoom = 99;
constexpr int kFartherThanAny = 999;
constexpr int kWanderTries = 5;

// Headings 1 to 4 of a patrol, which walks straight on until it meets a wall and then follows it.
const Array<Pos> kHeadings{{0, -1}, {-1, 0}, {1, 0}, {0, 1}};
// One past the four headings: index 4 is not in kHeadings, so Patrol's HasIndex test fails and the
// wall rule applies.
constexpr int kFollowingWalls = 5;

// Heads for the first neighbouring cell with no unit on it and a trap whose m_EnemyHit is set.
// True ends the enemy's turn, even if the step is not permitted.
bool IsLured(EnemyData& enemy)
{
    if (!GameMain::PlayerUnit()->HasTrait(Status::C_TYP_YUUIN_TRAP))
        return false;
    const Pos from = enemy.m_EnemeyUnit->m_clsPos;
    for (Pos pos : from.GetAroundPos()) {
        const Ref<MapData::CellData> cell = GameMain::Map()->GetCellData(pos);
        if (cell && cell->m_Trap && !cell->m_UnitData && cell->m_Trap->Trap()->m_EnemyHit) {
            enemy.MoveToTarget(from.GetToDistance(pos));
            return true;
        }
    }
    return false;
}

// Starts from m_Eye and shifts it by the player's traits. C_TYP_SILENT turns 3 into 2 but leaves 1
// as it is; with C_TYP_IATSUKAN as well, 3 ends at 3. The result limits the search for allies too.
int Sight(const EnemyData& enemy)
{
    const Ref<UnitData> player = GameMain::PlayerUnit();
    if (enemy.m_EnemeyUnit->HasTrait(Status::C_TYP_ENEMY_LOOK) &&
        GameMain::Map()->CheckWithRoom(enemy.m_EnemeyUnit, player))
        return kWholeRoom;
    int sight = enemy.m_Eye;
    if (sight > 1 && player->HasTrait(Status::C_TYP_SILENT))
        --sight;
    if (player->HasTrait(Status::C_TYP_IATSUKAN))
        ++sight;
    return sight;
}

bool IsHidden(const UnitData& player)
{
    return player.CheckBuff(BuffData::C_DIV_ONGYO) || player.CheckBuff(BuffData::C_DIV_ANBUSH) ||
           player.CheckBuff(BuffData::C_DIV_SMORK);
}

// The player's songs have their say here: pop turns an enemy away, rap draws it on.
Ref<UnitData> NearestInSight(EnemyData& enemy)
{
    const Ref<UnitData> player = GameMain::PlayerUnit();
    const Pos from = enemy.m_EnemeyUnit->m_clsPos;
    const int sight = Sight(enemy);
    Ref<UnitData> nearest;
    int best = kFartherThanAny;

    if (const int distance = Pos::GetDistance(from, player->m_clsPos); distance <= sight) {
        if (!IsHidden(*player)) {
            nearest = player;
            best = distance;
        }
        if (player->CheckBuff(BuffData::C_DIV_KASHO_POPS)) {
            enemy.m_TargetUnit = nullptr;
            // This lets an ally win who is up to two cells farther off: a player at 2 raises best
            // to 5, so an ally at 4 is taken and one at 5 is not.
            best += 3;
        }
        // Tested after pop, so with both songs rap decides. Both also work when the player is
        // hidden, as hiding only keeps him from being picked as nearest.
        if (player->CheckBuff(BuffData::C_DIV_KASHO_RAP))
            enemy.m_TargetUnit = player;
    }
    for (const Ref<UnitData>& ally : GameMain::Map()->FriendUnits()) {
        if (const int distance = Pos::GetDistance(from, ally->m_clsPos); distance <= sight && distance < best) {
            nearest = ally;
            best = distance;
        }
    }
    return nearest;
}

Ref<UnitData> ChooseTarget(EnemyData& enemy)
{
    // Must run before m_TargetUnit is read, because the songs may clear or set it.
    const Ref<UnitData> nearest = NearestInSight(enemy);
    const Ref<UnitData> pursued = enemy.m_TargetUnit.Lock();
    // Pursuit ignores sight and distance and lasts while the unit is on the floor and
    // CheckWithRoom accepts the pair. Otherwise the nearest unit is returned without being stored,
    // so it is chosen afresh next turn.
    if (pursued && pursued->IsOnFloor() && GameMain::Map()->CheckWithRoom(enemy.m_EnemeyUnit, pursued))
        return pursued;
    enemy.m_TargetUnit = nullptr;
    return nearest;
}

Pos StepTo(const UnitData& unit, int relativeDirection)
{
    return UnitData::DirectionStep(unit.GetRelativeDirection(relativeDirection));
}

void Wander(EnemyData& enemy)
{
    const UnitData& unit = *enemy.m_EnemeyUnit;
    const auto open = [&](int side) { return GameMain::Map()->IsFloor(unit.m_clsPos.Add(StepTo(unit, side))); };
    // No floor on either side counts as a corridor. There it goes straight on, and only a blocked
    // way ahead leads to the random tries.
    const bool inCorridor = !open(UnitData::C_DIR_LEFT) && !open(UnitData::C_DIR_RIGHT);
    if (inCorridor && enemy.TryStep({StepTo(unit, UnitData::C_DIR_TOP)}))
        return;

    for (int i = 0; i < kWanderTries; ++i) {
        const int dx = GameMain::rnd.Next(-1, 2);
        const int dy = GameMain::rnd.Next(-1, 2);
        if (enemy.TryStep({Pos(dx, dy)}))
            return;
    }
}

// m_AiCnt holds the heading here: 0 for none yet, 1 to 4 for the straight walk, 5 for following
// the wall. The turn that meets the wall tries only a step to the left. Later turns try right,
// ahead, then left, which keeps the wall on the right-hand side.
void Patrol(EnemyData& enemy)
{
    UnitData& unit = *enemy.m_EnemeyUnit;
    int& heading = enemy.m_AiCnt;
    if (heading == 0)
        heading = GameMain::rnd.Next(1, kFollowingWalls);

    const Pos left = StepTo(unit, UnitData::C_DIR_LEFT);
    List<Pos> steps{StepTo(unit, UnitData::C_DIR_RIGHT), StepTo(unit, UnitData::C_DIR_TOP), left};
    if (kHeadings.HasIndex(heading - 1)) {
        if (enemy.TryStep({kHeadings[heading - 1]}))
            return;
        heading = kFollowingWalls;
        steps = {left};
    }

    const bool facesDiagonally = unit.m_nDirection >= UnitData::C_DIR_DL;
    if (!facesDiagonally && !enemy.TryStep(steps))
        unit.m_nDirection = unit.GetRelativeDirection(UnitData::C_DIR_LEFT);
}

void Idle(EnemyData& enemy)
{
    static const List<int> kWanderers{
        EnemyData::C_AI_WALK,         EnemyData::C_AI_FIRE,         EnemyData::C_AI_HELFIRE,
        EnemyData::C_AI_HIFIRE,       EnemyData::C_AI_POISON,       EnemyData::C_AI_WEPONNOCK,
        EnemyData::C_AI_WEPONBREAK,   EnemyData::C_AI_SUMI,         EnemyData::C_AI_LEVELDOWN,
        EnemyData::C_AI_ASIBARAI,     EnemyData::C_AI_PENGUIN,      EnemyData::C_AI_STAMINA,
        EnemyData::C_AI_SPEED_MOVE,   EnemyData::C_AI_KYOUGEKI,     EnemyData::C_AI_MINOTAUROS,
        EnemyData::C_AI_DEVIL_LEADER, EnemyData::C_AI_HIGH_STAMINA, EnemyData::C_AI_ARROW,
        EnemyData::C_AI_DASH};
    // Kinds in neither group stay where they are until they have a target.
    if (kWanderers.Contains(enemy.m_AINo))
        Wander(enemy);
    else if (enemy.m_AINo == EnemyData::C_AI_ROOT_MOVE || enemy.m_AINo == EnemyData::C_AI_ROOT_FIRE)
        Patrol(enemy);
}

} // namespace

void EnemyData::EnemyAiProc()
{
    // IsLured stands last because it moves the enemy, which must not happen while a motion is set
    // or the unit is off the floor.
    if (m_EnemeyUnit->m_MotionDst || !m_EnemeyUnit->IsOnFloor() || IsLured(*this))
        return;
    if (const Ref<UnitData> target = ChooseTarget(*this))
        behaviours::Engage(EnemyEncounter(*this, target));
    else
        Idle(*this);
}
