// The floor view's frame. A cycle runs from the player's action, through the allies' and the enemies'
// moves, until m_EnemyTurn is cleared and the player may act again.

#include "core/adventure_data.h"
#include "core/game_main.h"
#include "core/player_data.h"
#include "core/status.h"
#include "engine/base/debug.h"
#include "engine/base/restart.h"
#include "engine/scene/object.h"
#include "floor/dungeon_object.h"
#include "floor/map_data.h"
#include "play/game_disp.h"
#include "play/turn/upkeep.h"
#include "units/buff_data.h"
#include "units/enemy_data.h"
#include "units/friend_data.h"
#include "units/unit_data.h"

#include <fmt/format.h>

namespace {

using Units = List<Ref<UnitData>>;

// The turn state is static and outlives the floor view, so a restart has to clear it; otherwise a
// new run could begin in the middle of an enemy turn or with a projectile in the air.
const OnRestart reset{[] {
    GameDisp::ChancelTurnChange();
    GameDisp::m_FriendTurn = GameDisp::m_FriendMove = GameDisp::m_FriendSecondMove = false;
    GameDisp::m_AutoMoveFlg = false;
    GameDisp::m_AutoMoveStartSpeed = 0;
    GameDisp::m_FlyingObject = nullptr;
}};

bool IsDead(const UnitData& unit)
{
    return unit.m_clsRealStatus->m_nNowHp <= 0;
}

bool IsIdle(const UnitData& unit)
{
    return unit.m_MotionFrame == 0;
}

bool HasReservation(const UnitData& unit)
{
    return unit.m_MotionReserve != UnitData::C_MTN_NON;
}

// An attack or a skill holds everyone else back; a step does not.
bool HoldsTheStage(const UnitData& unit)
{
    return unit.m_MotionDiv == UnitData::C_MTN_ATTACK || unit.m_MotionDiv == UnitData::C_MTN_FRONT_SKILL ||
           unit.m_MotionDiv == UnitData::C_MTN_NONTARGET_SKILL;
}

// The reservation is cleared after MotionSet has received it. Left in place, it would start the
// same motion again as soon as the unit is idle.
void StartReservation(UnitData& unit)
{
    unit.MotionSet(unit.m_MotionReserve, GameMain::Map()->GetCellUnitObject(unit.m_clsPos), unit.m_MotionRsvDst,
                   unit.m_RsvSkillId, unit.m_MotionRsvFrm, false);
    unit.m_MotionReserve = UnitData::C_MTN_NON;
}

// Starts one unit at a time, in list order, so that reserved motions are played one after another.
// Callers take true to mean that their phase is not over yet.
bool StartFirstReservation(const Units& units)
{
    const Ref<UnitData> next = units.FindIf([](const auto& unit) { return HasReservation(*unit) && IsIdle(*unit); });
    if (next)
        StartReservation(*next);
    return next != nullptr;
}

// True while frames remain, those of a further swing too.
bool PlayMotion(UnitData& unit)
{
    return unit.Motion() || !IsIdle(unit);
}

// True when anyone was hit.
bool PlayDamageMotions(const Units& units)
{
    bool anyone = false;
    for (const Ref<UnitData>& unit : units) {
        if (unit->m_MotionDiv == UnitData::C_MTN_DAMAGE && unit->IsOnFloor()) {
            unit->Motion();
            // Counts a unit even when its motion ends in this frame, so the phase behind it goes
            // on in the next frame at the earliest.
            anyone = true;
        }
    }
    return anyone;
}

void TickEffects(const Units& units)
{
    for (const Ref<UnitData>& unit : units) {
        if (unit->IsOnFloor())
            unit->ExecuteBuff(BuffData::C_TMG_TURN);
        // Checked again because the effects may have taken the unit off the floor, and DeathProc
        // must not run for one that is gone.
        if (unit->IsOnFloor() && IsDead(*unit))
            unit->DeathProc();
    }
}

// Gives each member of a floor's list one go, though members leave and join it meanwhile.
template <class Member, class Act> void EachOnce(const List<Member>& members, Act act)
{
    // Works through a copy. If A's go removes B and adds C, the copy grows to A, B, C; B is then
    // skipped as no longer a member, and C still gets its go.
    List<Member> queue = members;
    for (Member member : queue) {
        if (!members.Contains(member))
            continue;
        act(member);
        // Looking at the last member is enough to notice newcomers as long as they join at the end
        // of the list.
        if (!members.Empty() && !queue.Contains(members.Last()))
            queue.AddAll(members.Where([&](const Member& other) { return !queue.Contains(other); }));
    }
}

// Some status effects make the action that has just been taken free.
bool ActionIsFree(UnitData& player)
{
    // Noted before the effect is executed, since that may use it up.
    const bool freeStep = player.m_MotionDiv == UnitData::C_MTN_MOVE && player.CheckBuff(BuffData::C_DIV_MOVE_BUFF);
    if (freeStep)
        player.ExecuteBuff(BuffData::C_TMG_MOVE_BUFF);
    if (player.CheckBuff(BuffData::C_DIV_REMOVE)) {
        player.ExecuteBuff(BuffData::C_TMG_REMOVE);
        return true;
    }
    // ExecuteBuff stands on the left so that it runs for a free step too; with the operands
    // swapped, a free step would skip it.
    return player.ExecuteBuff(BuffData::C_TMG_QUICK_CHECK) == BuffData::kBlocked || freeStep;
}

// Reopens the allies' phase for one who has something left to do. True when the enemies must wait for it.
bool AlliesAreBusy(const Units& allies)
{
    bool busy = false;
    for (const Ref<UnitData>& ally : allies) {
        if (HasReservation(*ally)) {
            busy = true;
            // Only the first reserved ally starts here, as the flag is set right after it. With
            // two waiting, the second is left for EndAlliesPhase.
            if (!GameDisp::m_FriendTurn)
                StartReservation(*ally);
            GameDisp::m_FriendTurn = true;
        } else if (!IsIdle(*ally)) {
            GameDisp::m_FriendTurn = true;
        }
        // An ally who is merely stepping reopens the phase without making the enemies wait, so
        // both sides can walk at the same time.
        busy = busy || HoldsTheStage(*ally);
    }
    return busy;
}

} // namespace

// Each flag is lowered at its own stage: m_TurnChange in BeginTurn, m_EnemyMove once the enemies
// have had their go, m_EnemyTurn in EndCycle.
void GameDisp::ChangeTurn()
{
    m_EnemyTurn = m_EnemyMove = m_TurnChange = true;
}

void GameDisp::ChancelTurnChange()
{
    m_EnemyTurn = m_EnemyMove = m_TurnChange = false;
}

void GameDisp::Update()
{
    const Ref<UnitData> player = GameMain::PlayerUnit();
    if (IsDead(*player)) {
        LieFallen();
        // The fatal blow is seen to the end, its number and the fall, before the dialog or a revival; the rest of
        // the floor waits meanwhile. A blow that knocked the player back keeps its damage motion for the landing,
        // which the fall does not wait for.
        if (player->m_MotionDiv != UnitData::C_MTN_DAMAGE && player->m_MotionReserve == UnitData::C_MTN_DAMAGE) {
            // Nothing on the landing is met, then, unless a revival stands the player up.
            m_LandingUnmetFlg = m_LandingUnmetFlg || player->m_MotionDiv == UnitData::C_MTN_MOVE;
            StartReservation(*player);
        }
        if (player->m_MotionDiv == UnitData::C_MTN_DAMAGE && player->Motion())
            return;
        // While a message is open the death waits, and this line is reached again in each frame
        // until it closes.
        if (!m_DethsFlg && !GameMain::m_MessageObject->IsActive())
            player->DeathProc();
        return;
    }
    // A raised shield over a living player means that a revival has taken place since the fall.
    if (GameMain::m_FallShield->IsActive())
        StandUp();
    PlayTheFloor();
    // A blow of this frame shuts the floor before the next tap.
    if (IsDead(*player) && !Owner()->AwaitsDestruction())
        LieFallen();
}

// A stage returns false to keep the later ones waiting, and the next frame starts again from
// BeginTurn. The end is tested before each stage because the one before it may have killed the
// player or closed the view.
void GameDisp::PlayTheFloor()
{
    try {
        for (const auto stage : {&GameDisp::BeginTurn, &GameDisp::PlayPlayer, &GameDisp::PlayProjectile,
                                 &GameDisp::PlayAllies, &GameDisp::PlayEnemies, &GameDisp::EndCycle})
            if (HasEnded() || !(this->*stage)())
                return;
    } catch (const std::exception& error) {
        // The error is reported and shown in the log instead of ending the game; the next frame
        // goes on with the flags as they were left.
        debug::ReportError("the turn loop", error);
        GameMain::SetMessageLog(fmt::format("例外:[{0}: {1}]{1}", typeid(error).name(), error.what()),
                                GameMain::DANGER);
    }
}

bool GameDisp::HasEnded() const
{
    return m_DethsFlg || Owner()->AwaitsDestruction();
}

bool GameDisp::BeginTurn()
{
    // ActionIsFree uses up effects, so it is asked only when an action has been taken. A free
    // action withdraws the turn: no upkeep runs and the enemies do not move.
    if (m_TurnChange && ActionIsFree(*GameMain::PlayerUnit()))
        ChancelTurnChange();
    if (m_AutoMoveFlg && !m_EnemyTurn && !m_FriendTurn)
        GameMain::m_PlayerData->AutoMove();
    if (!m_TurnChange)
        return true;

    // Lowered at once, so that one action brings one round of upkeep however many frames the cycle
    // lasts.
    m_TurnChange = false;
    ++m_AdventureData->m_lNowTurn;
    const Ref<UnitData> player = GameMain::PlayerUnit();
    const bool mayHeal = player->ExecuteBuff(BuffData::C_TMG_TURN) == 0;
    // Hunger comes before the healing, which needs stamina: on the turn that takes the last point,
    // nothing is regenerated.
    upkeep::Hunger(*player, m_MoveCount);
    // The count rises after this test. With m_RegeneTurn at 3 and a count of 0, healing falls on
    // the fourth turn and then on every third. A heal that mayHeal forbids is lost, not postponed,
    // for the count restarts anyway.
    if (m_RegeneCount >= m_RegeneTurn) {
        if (mayHeal)
            upkeep::Regenerate(*player);
        m_RegeneCount = 0;
    }
    if (mayHeal)
        upkeep::Pray(*player);
    player->SetRealStatus();
    // Hunger or an effect may have killed the player, and then no one else gets to act.
    if (IsDead(*player)) {
        if (!m_DethsFlg)
            player->DeathProc();
        return false;
    }

    ++m_MoveCount;
    ++m_RegeneCount;
    SetMiniMapColor();
    SortUnitDisp();
    // Without allies m_FriendTurn stays false, and the cycle passes straight on to the enemies.
    if (m_EnemyTurn && !GameMain::Map()->m_FriendArray.Empty())
        m_FriendMove = m_FriendTurn = m_EnemyMove = true;
    return true;
}

bool GameDisp::PlayPlayer()
{
    CameraMove();
    const Ref<UnitData> player = GameMain::PlayerUnit();
    if (HasReservation(*player) && IsIdle(*player))
        StartReservation(*player);
    if (player->m_MotionDiv == UnitData::C_MTN_NON)
        return true;

    player->Motion();
    // An attack or a skill stops the frame here. A step does not, so allies and enemies move while
    // the player is still walking.
    if (HoldsTheStage(*player) || HasEnded())
        return false;
    if (player->m_MotionReserve == UnitData::C_MTN_MOVE && IsIdle(*player))
        StartReservation(*player);
    return true;
}

bool GameDisp::PlayProjectile()
{
    // The local reference keeps the projectile alive should its motion clear m_FlyingObject.
    const Ref<DungeonObject> projectile = m_FlyingObject;
    if (!projectile || projectile->m_MotionFrame < 1)
        return true;
    projectile->Motion();
    return false;
}

bool GameDisp::PlayAllies()
{
    const Ref<MapData> map = GameMain::Map();
    if (PlayDamageMotions(map->FriendUnits()))
        return false;

    if (m_FriendTurn) {
        bool moving = false;
        EachOnce(map->m_FriendArray, [&](const Ref<FriendData>& ally) {
            if (m_FriendMove && !HasEnded())
                ally->FriendAiProc();
            // The operator |= has no short circuit, so every ally's motion advances in each frame,
            // whether or not another is already moving.
            moving |= !HasEnded() && PlayMotion(*ally->m_FriendUnit);
        });
        m_FriendMove = false;
        if (HasEnded() || (!moving && IsIdle(*GameMain::PlayerUnit()) && !EndAlliesPhase()))
            return false;
    }
    return !AlliesAreBusy(map->FriendUnits());
}

bool GameDisp::EndAlliesPhase()
{
    const Units allies = GameMain::Map()->FriendUnits();
    if (StartFirstReservation(allies))
        return false;
    // The phase stays open while something is in flight: m_FriendTurn is not lowered, so EndCycle
    // waits and this method is tried again.
    if (m_FlyingObject)
        return true;

    TickEffects(allies);
    // A second move reopens the phase for one more round; the exchange clears the request so that
    // it cannot repeat itself.
    m_FriendTurn = m_FriendMove = std::exchange(m_FriendSecondMove, false);
    if (m_FriendTurn)
        return false;
    SetMiniMapColor();
    return true;
}

bool GameDisp::PlayEnemies()
{
    const Ref<MapData> map = GameMain::Map();
    // Outside a cycle the frame ends here, so EndCycle is reached only during an enemy turn.
    if (PlayDamageMotions(map->EnemyUnits()) || !m_EnemyTurn)
        return false;

    bool moving = false;
    EachOnce(map->m_EnemyArray, [&](const Ref<DungeonObject>& spawn) {
        const Ref<EnemyData> enemy = spawn->Enemy();
        const Ref<UnitData> unit = enemy->m_EnemeyUnit;
        // A slowed enemy loses its go, but a motion it already has is still played below. The
        // check runs once a cycle, since m_EnemyMove is lowered after the loop.
        if (m_EnemyMove && !HasEnded() && unit->ExecuteBuff(BuffData::C_TMG_SLOW_CHECK) != BuffData::kBlocked)
            enemy->EnemyAiProc();
        moving |= !HasEnded() && PlayMotion(*unit);
    });
    m_EnemyMove = false;
    return !moving;
}

bool GameDisp::EndCycle()
{
    const Ref<UnitData> player = GameMain::PlayerUnit();
    const Units enemies = GameMain::Map()->EnemyUnits();
    // Everything begun in this cycle must have finished before the effects tick; otherwise they
    // would tick again in each waiting frame.
    if (!IsIdle(*player) || m_FriendTurn || StartFirstReservation(enemies) || m_FlyingObject)
        return false;

    TickEffects(enemies);
    m_EnemyTurn = false;
    SetMiniMapColor();
    if (HasEnded() || upkeep::RenewFleetFoot(player))
        return false;
    upkeep::AffectNeighbours(player);
    const bool slowed = player->ExecuteBuff(BuffData::C_TMG_SLOW_CHECK) == BuffData::kBlocked;
    // A player who is slowed or cannot move loses the next action: another cycle starts without
    // waiting for a tap.
    if (slowed || player->CheckBuff(BuffData::C_DIV_DONT_MOVE))
        ChangeTurn();
    return true;
}
