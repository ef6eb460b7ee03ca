// Laying traps for monsters. m_nExtraValue is the kind of trap.

#include "actions/skills/belongings.h"
#include "actions/skills/effects.h"
#include "core/adventure_data.h"
#include "floor/map_data.h"
#include "floor/trap_data.h"

namespace skills {
namespace {

bool CanTakeTrap(Pos cell)
{
    // The floor test comes first, so Cell is asked only about cells that are floor.
    return GameMain::Map()->IsFloor(cell) && !GameMain::Map()->Cell(cell).m_Trap;
}

bool IsLastFloor()
{
    return GameMain::m_AdvInf->m_nNowFloor == GameMain::m_AdvInf->m_NowDungeonData->LastFloor();
}

Ref<TrapData> TrapForMonsters(const SkillUse& use)
{
    const Ref<TrapData> trap = TrapData::GetTrapFromMaster(use.skill.m_nExtraValue);
    trap->m_DispFlg = true;
    trap->m_EnemyHit = true;
    return trap;
}

// What m_value means depends on the trap: a bomb gets the setter's Dex, an edge twice that (30
// gives 60), and wind gets a direction instead of a strength. Other traps keep the value they came
// with.
int PowerOf(const TrapData& trap, const Ref<UnitData>& setter)
{
    switch (trap.m_TrapId) {
    case TrapData::C_TRAP_BOMB: return Stats(setter).m_nDex;
    case TrapData::C_TRAP_EDGE:
    case TrapData::C_TRAP_EDGE_KAI: return 2 * Stats(setter).m_nDex;
    case TrapData::C_TRAP_WIND: return setter->m_nDirection;
    default: return trap.m_value;
    }
}

// False, with the reason, when it cannot be laid.
bool LayInFront(const SkillUse& use)
{
    const Pos cell = use.from->GetForwordPos();
    if (!CanTakeTrap(cell)) {
        Log("その場所には設置できない");
        return false;
    }
    const Ref<TrapData> trap = TrapForMonsters(use);
    // A pitfall needs a floor below, so it is refused on the dungeon's last one.
    if (trap->m_TrapId == TrapData::C_TRAP_FALL && IsLastFloor()) {
        LogDanger("この階層では落とし穴を設置することはできない");
        return false;
    }
    trap->m_DeleteExists = 1;
    // The value is set before the object is created on the floor, using the setter's figures at
    // this moment.
    trap->m_value = PowerOf(*trap, use.from);
    trap->CreateObject(cell);
    return true;
}

} // namespace

void SetTrap(const SkillUse& use)
{
    const int tools = use.skill.m_nItemNum;
    if (!GameMain::m_PlayerData->CheckBag(ItemData::C_TRAP_TOOL, tools))
        return Log("トラップツールが足りません");
    // Tools are paid for only after the trap is down, so a refused cell costs nothing.
    if (!LayInFront(use))
        return;
    // With the trait, Luc + 15 percent saves all the tools: Luc 10 gives 25.
    if (use.from->HasTrait(Status::C_TYP_TEGIWAYOI) && GameMain::Roll(Stats(use.from).m_nLuc + 15))
        return Log("手際よく設置しトラップツールを消費しなかった");

    for (int spent = 0; spent < tools; ++spent) {
        // Looked up anew each time, since using up a tool may change where the next one lies in
        // the bag.
        const int index = GameMain::m_PlayerData->CheckBag(ItemData::C_TRAP_TOOL);
        ItemData::UseItemCountDown(Bag()[index], index);
    }
}

void SetTrapFromCard(const SkillUse& use)
{
    // Needs no tools. The result can be dropped because LayInFront has already told the player of
    // any failure.
    LayInFront(use);
}

// Covers the cells GetTriPos gives for the way the user faces, passing over unfit ones without a
// message. Each cell gets a trap object of its own, which keeps the value from the master instead
// of one from PowerOf.
void SetTrapsAhead(const SkillUse& use)
{
    for (const auto& [direction, cell] : use.from->m_clsPos.GetTriPos(use.from->m_nDirection))
        if (CanTakeTrap(cell))
            TrapForMonsters(use)->CreateObject(cell);
}

} // namespace skills
