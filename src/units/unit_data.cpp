/*
 * Holds the basics of a unit: its starting state and copying, which side it is on, directions and
 * neighbouring cells, and the link to its chip. Directions are codes from 0 to 7 that are turned
 * by way of a clockwise ring, and cells follow by adding a one-cell step. Whether a unit is on the
 * floor is not stored but read from the map cell at its position.
 */
#include "units/unit_data.h"

#include "core/adventure_data.h"
#include "core/game_main.h"
#include "core/job.h"
#include "core/status.h"
#include "engine/base/restart.h"
#include "floor/map_data.h"

namespace {

constexpr int kStartingStamina = 100;

const Array<int> kClockwise{UnitData::C_DIR_TOP,  UnitData::C_DIR_UR, UnitData::C_DIR_RIGHT, UnitData::C_DIR_DR,
                            UnitData::C_DIR_DOWN, UnitData::C_DIR_DL, UnitData::C_DIR_LEFT,  UnitData::C_DIR_UL};
// The inverse of kClockwise: direction d stands at kClockwise[kPlaceOnRing[d]]. Change both tables
// together.
const Array<int> kPlaceOnRing{4, 6, 2, 0, 5, 3, 7, 1}; // by direction

// These are statics, not part of a unit, so a new unit does not reset them. The 3 repeats the
// initial value in the header.
const OnRestart reset{[] {
    UnitData::m_MoveFrame = UnitData::C_FRM_MOVE_DEFF;
    UnitData::m_AtackFrame = UnitData::C_FRM_ATTACK_DEFF;
    UnitData::m_DamageFrame = UnitData::C_FRM_DAMAGE_DEFF;
    UnitData::m_FlyingFrame = UnitData::C_FRM_FLYING_DEFF;
    UnitData::C_FRM_MOVE_HIGH = 3;
}};

bool OnPlayersSide(const UnitData& unit)
{
    return unit.IsPlayer() || unit.IsFriend();
}

} // namespace

UnitData::UnitData()
    : m_clsBaseStatus(MakeRef<Status>()), m_clsRealStatus(MakeRef<Status>()), m_clsGrowStatus(MakeRef<Status>()),
      m_clsJob(MakeRef<Job>()), m_arrEquipe(GameMain::C_EQUIPE_NUM)
{
    m_clsBaseStatus->m_nNowStamina = m_clsBaseStatus->m_nMaxStamina = kStartingStamina;
    m_clsRealStatus->m_nNowStamina = m_clsRealStatus->m_nMaxStamina = kStartingStamina;
    m_sprImage.Resize(kSpriteCount);
}

Ref<UnitData> UnitData::Clone() const
{
    const auto copy = MakeRef<UnitData>();
    copy->m_nUnitId = m_nUnitId;
    copy->m_nUnitDiv = m_nUnitDiv;
    copy->m_strName = m_strName;
    copy->m_clsBaseStatus = m_clsBaseStatus->Clone();
    copy->m_clsRealStatus = m_clsRealStatus->Clone();
    // Only the job's id is handed on, so the copy does not take over this job's progress.
    copy->m_clsJob = Job::JobCreate(m_clsJob->m_nJobId);
    copy->m_arrEquipe = m_arrEquipe;
    copy->m_nImageIndex = m_nImageIndex;
    copy->m_arrSkillNo = m_arrSkillNo;
    copy->m_sprImage = m_sprImage;
    return copy;
}

std::string UnitData::GetName_Color() const
{
    switch (m_nUnitDiv) {
    case C_UNT_PLAYER: return GameMain::SetColor(m_strName, C_NAME_COLOR_PLAYER);
    case C_UNT_ENEMY: return GameMain::SetColor(m_strName, C_NAME_COLOR_ENEMY);
    case C_UNT_FRIEND: return GameMain::SetColor(m_strName, C_NAME_COLOR_FRIEND);
    default: return GameMain::SetColor(m_strName, "");
    }
}

// A unit of some other division belongs to no side: this and CheckFriend are then both false, so
// neither is the negation of the other.
bool UnitData::CheckEnemy(const Ref<UnitData>& clsTo) const
{
    return IsEnemy() ? OnPlayersSide(*clsTo) : OnPlayersSide(*this) && clsTo->IsEnemy();
}

bool UnitData::CheckFriend(const Ref<UnitData>& clsTo) const
{
    return IsEnemy() ? clsTo->IsEnemy() : OnPlayersSide(*this) && OnPlayersSide(*clsTo);
}

int UnitData::GetDirection(Pos from, Pos to)
{
    return from.GetDirection(to);
}

Pos UnitData::DirectionStep(int direction)
{
    return Pos::GetVectorPos(direction).value_or(Pos());
}

int UnitData::GetRelativeDirection(int relativeDirection) const
{
    // Adds the two places on the ring: facing left (6) with the right hand (2) makes 8, which
    // wraps to 0, up. Both codes must be from 0 to 7.
    return kClockwise[(kPlaceOnRing[m_nDirection] + kPlaceOnRing[relativeDirection]) % kClockwise.Count()];
}

Pos UnitData::GetForwordPos() const
{
    return m_clsPos.Add(DirectionStep(m_nDirection));
}

Pos UnitData::GetBackPos() const
{
    return m_clsPos.Add(DirectionStep(GetBackDir()));
}

int UnitData::GetBackDir() const
{
    // The check comes before the table is indexed; for the -1, DirectionStep gives no step and
    // GetBackPos the unit's own cell.
    return kPlaceOnRing.HasIndex(m_nDirection) ? GetRelativeDirection(C_DIR_DOWN) : -1;
}

List<Ref<UnitData>> UnitData::GetAroundUnits(int nRange) const
{
    List<Ref<UnitData>> everyone{GameMain::PlayerUnit()};
    everyone.AddAll(GameMain::Map()->FriendUnits());
    everyone.AddAll(GameMain::Map()->EnemyUnits());
    return everyone.Where([&](const Ref<UnitData>& other) {
        const Pos offset = m_clsPos.GetToDistance(other->m_clsPos);
        const int distance = Pos::GetDistance(m_clsPos, other->m_clsPos);
        // A diagonal neighbour is at distance 2, as is a unit two cells straight ahead; the
        // offsets tell them apart. The lower bound of 1 below leaves out the unit itself.
        const bool diagonalNeighbour = distance == 2 && offset.pX != 0 && offset.pY != 0;
        return (distance >= 1 && distance <= nRange) || (nRange == 1 && diagonalNeighbour);
    });
}

bool UnitData::IsOnFloor() const
{
    return static_cast<bool>(Chip());
}

Handle<Object> UnitData::Chip() const
{
    const Ref<MapData> map = GameMain::m_AdvInf ? GameMain::m_AdvInf->m_NowMapData : nullptr;
    // The position alone proves nothing, as another unit may have taken the cell, so the cell must
    // name this very unit.
    return map && map->GetCellUnitData(m_clsPos) == this ? map->GetCellUnitObject(m_clsPos) : nullptr;
}
