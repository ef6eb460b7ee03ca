#include "core/game_main.h"
#include "core/player_data.h"
#include "floor/dungeon_object.h"
#include "floor/map_data.h"
#include "floor/trap_data.h"
#include "play/game_disp.h"
#include "units/unit_data.h"

#include <utility>

namespace {

bool HoldsStranger(const MapData::CellData& cell)
{
    return cell.m_UnitData && !cell.m_UnitData->IsFriend();
}

// An item, an enemy or a known trap anywhere around but straight behind.
bool SomethingIsNear(const UnitData& player)
{
    const Ref<MapData> map = GameMain::Map();
    return player.m_clsPos.GetAroundPos().Any([&](Pos pos) {
        if (pos == player.GetBackPos() || !map->Contains(pos))
            return false;
        const MapData::CellData& cell = map->Cell(pos);
        return cell.m_Item || HoldsStranger(cell) || (cell.m_Trap && cell.m_Trap->Trap()->m_DispFlg);
    });
}

// At least two of the three cells ahead are floor.
bool IsWide(Pos from, int direction)
{
    int open = 0;
    for (const auto& [side, pos] : from.GetTriPos(direction))
        open += GameMain::Map()->IsFloor(pos);
    return open >= 2;
}

// The way on along a corridor; none at a fork or where it opens into a room.
std::optional<int> WayOn(const UnitData& player)
{
    const auto turned = [&](int relative) { return player.GetRelativeDirection(relative); };
    const auto open = [&](int relative) {
        return GameMain::Map()->IsFloor(player.m_clsPos.GetToPos(turned(relative)));
    };
    const bool ahead = open(UnitData::C_DIR_TOP);
    const bool right = open(UnitData::C_DIR_RIGHT), aheadRight = open(UnitData::C_DIR_UR),
               backRight = open(UnitData::C_DIR_DR);
    const bool left = open(UnitData::C_DIR_LEFT), aheadLeft = open(UnitData::C_DIR_UL),
               backLeft = open(UnitData::C_DIR_DL);

    // A way is clean when it has walls on both sides.
    List<int> cleanWays;
    if (ahead && !aheadRight && !aheadLeft)
        cleanWays.Add(UnitData::C_DIR_TOP);
    if (right && !aheadRight && !backRight)
        cleanWays.Add(UnitData::C_DIR_RIGHT);
    if (left && !aheadLeft && !backLeft)
        cleanWays.Add(UnitData::C_DIR_LEFT);

    const int ways = ahead + right + left;
    const int flanks = aheadRight + aheadLeft + backRight + backLeft;
    const bool sideTurn = (right && (aheadRight || backRight)) || (left && (aheadLeft || backLeft));
    const bool wideAhead =
        IsWide(player.m_clsPos, player.m_nDirection) && IsWide(player.GetForwordPos(), player.m_nDirection);
    if (cleanWays.Count() >= 2 || (wideAhead && !sideTurn))
        return std::nullopt;

    if (cleanWays.Count() == 1) {
        if (flanks == 0 || (!sideTurn && ways == 1))
            return turned(cleanWays[0]);
        return std::nullopt;
    }

    const bool zigzag = flanks == 1 && ways == 1;
    if (zigzag && right && aheadRight)
        return turned(UnitData::C_DIR_RIGHT);
    if (zigzag && left && aheadLeft)
        return turned(UnitData::C_DIR_LEFT);
    return player.m_nDirection;
}

} // namespace

bool PlayerData::MoveExecute(int dir)
{
    UnitData& unit = *m_PlayerUnit;
    if (unit.m_MotionFrame > 0 || GameDisp::m_EnemyTurn)
        return false;

    unit.m_nDirection = dir;
    const Pos target = unit.GetForwordPos();
    if (!GameMain::Map()->IsFloor(target) || HoldsStranger(GameMain::Map()->Cell(target)))
        return false;

    if (unit.IsSinging()) {
        GameMain::SetMessageLog("歌唱中は移動を行えない");
    } else {
        const Handle<GameDisp> view = GameMain::View();
        unit.MotionSet(UnitData::C_MTN_MOVE, view->m_PlayerObject, target, UnitData::kNoSkill, UnitData::m_MoveFrame,
                       false);
        view->CameraMoveSet(unit.m_clsPos, UnitData::m_MoveFrame);
    }
    GameDisp::ChangeTurn();
    return true;
}

void PlayerData::AutoMove()
{
    const Pos before = m_PlayerUnit->m_clsPos;
    if (!SomethingIsNear(*m_PlayerUnit))
        if (const std::optional<int> direction = WayOn(*m_PlayerUnit))
            MoveExecute(*direction);

    // Also a player who sings or is held fast, and would otherwise spend a turn every frame.
    if (m_PlayerUnit->m_clsPos == before)
        EndAutoMove();
}

void PlayerData::EndAutoMove()
{
    GameDisp::m_AutoMoveFlg = false;
    // Hunger and traps end a walk whether or not one runs: once restored, the speed is forgotten, so that one
    // chosen since is not undone.
    if (GameDisp::m_AutoMoveStartSpeed > 1)
        GameDisp::ChangeGameSpeed(std::exchange(GameDisp::m_AutoMoveStartSpeed, 0));
}
