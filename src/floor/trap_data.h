#pragma once

#include "core/pos.h"
#include "engine/base/list.h"
#include "engine/base/ref.h"
#include "engine/resources/sprite.h"

#include <string>

class DungeonObject;
class MasterRow;
class UnitData;

// A row of Trap.txt, or a trap on a floor. The stairs and the other ways off a floor are traps too.
class TrapData : public SelfRef<TrapData> {
public:
    static constexpr int C_TRAP_STAIRS = 0;
    static constexpr int C_TRAP_HASAMI = 1; // a clamp that holds the foot
    static constexpr int C_TRAP_BOMB = 2;
    static constexpr int C_TRAP_CONFUSE = 3;
    static constexpr int C_TRAP_POISON = 4;
    static constexpr int C_TRAP_PARALYZE = 5;
    static constexpr int C_TRAP_FALL = 6;
    static constexpr int C_TRAP_MONSTER = 7;
    static constexpr int C_TRAP_WARP = 8;
    static constexpr int C_TRAP_RETURN = 9; // what the stairs of the last floor become
    static constexpr int C_TRAP_EQP_DROP = 10;
    static constexpr int C_TRAP_BAG_DROP = 11;
    static constexpr int C_TRAP_EDGE = 12;
    static constexpr int C_TRAP_WIND = 13;
    static constexpr int C_TRAP_CONTINUE = 14; // leads back to the first floor
    static constexpr int C_TRAP_EDGE_KAI = 15; // the improved blade
    static constexpr int C_TRAP_BOMB_BIG = 16;
    static constexpr int C_TRAP_BIRNING = 17;

    static constexpr int C_SKILL_NO_BOMB = 30006;
    static constexpr int C_SKILL_NO_EQUIPE = 30013;
    static constexpr int C_SKILL_NO_BAG = 30014;
    static constexpr int C_SKILL_NO_EDGE = 30025;
    static constexpr int C_SKILL_NO_WIND = 30026;
    static constexpr int C_SKILL_NO_BIG_BOMB = 30031;
    static constexpr int C_SKILL_BURNING = 30032;

    static constexpr int C_DATA_COL_ID = 0;
    static constexpr int C_DATA_COL_NAM = 1;
    static constexpr int C_DATA_COL_DELETE = 2;
    static constexpr int C_DATA_COL_COMMENT = 3;

    static constexpr int kNoPower = -1;

    TrapData() = default;
    explicit TrapData(const MasterRow& strData);

    // A fresh trap of this kind: without power, and hidden unless it is the stairs.
    Ref<TrapData> Create() const;
    // Empty when no row has that id.
    static Ref<TrapData> GetTrapFromMaster(int index);

    // Lays this trap on the current floor.
    void CreateObject(Pos pos);
    // Makes the chip of a trap that the floor was built with.
    void CreateObject(Ref<DungeonObject> dgnObject);

    // Fires on the unit that stepped on it, and returns the trap's kind.
    int TrapEffect(Ref<UnitData> ud);
    // Summons monsters into the unit's room.
    static void CreateEnemys(Ref<UnitData> ud);

    // Checkpoints the run and takes it one floor down.
    static void MoveFloor();
    // Ends the run for a reason of ClearData::C_END_*.
    static void ReturnBase(int reson);
    // Drops what is in flight and the running and reserved motions of everyone on the floor, so that
    // none of it outlives the floor.
    static void StopAllMotions();

    static inline List<Sprite> m_TrapImage; // by kind

    int m_TrapId = C_TRAP_STAIRS;
    std::string m_TrapName;
    int m_DeleteExists = 0;  // 1: gone once it has fired
    bool m_DispFlg = false;  // visible
    bool m_EnemyHit = false; // fires under enemies too
    int m_value = kNoPower;  // a blade's damage, the wind's direction
};
