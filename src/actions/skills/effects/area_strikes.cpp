// Strikes on a pattern of cells, which walls do not stop, and dashes.

#include "actions/skills/effects.h"
#include "actions/skills/steps.h"

namespace skills {
namespace {

// Decides whether StrikeCells follows a strike with KomugiExprodProc. Cold is the default, so only
// fiery callers need to name it.
enum class Heat { Cold, Fiery };

using DamageOf = int (*)(const SkillUse&, const Ref<UnitData>&);

// Steps start at 1, so the unit's own cell is left out. A length of 3 gives the cells 1, 2 and 3
// steps ahead, and 0 gives an empty list.
List<Pos> LineAhead(const Ref<UnitData>& unit, int length)
{
    List<Pos> cells;
    for (int steps = 1; steps <= length; ++steps)
        cells.Add(unit->m_clsPos.GetToPos(unit->m_nDirection, steps));
    return cells;
}

// Three cells wide.
List<Pos> RowsAhead(const Ref<UnitData>& unit, int rows)
{
    const int facing = unit->m_nDirection;
    List<Pos> cells;
    // Row 0 takes its three cells from where the unit stands, and each later row starts one step
    // further on. Three rows thus give nine cells.
    for (int row = 0; row < rows; ++row)
        for (const auto& [direction, cell] : unit->m_clsPos.GetToPos(facing, row).GetTriPos(facing))
            cells.Add(cell);
    return cells;
}

// Friend or foe. The animation plays on the cells, not on the units.
void StrikeCells(const SkillUse& use, const List<Pos>& cells, DamageOf damageOf, Heat heat = Heat::Cold)
{
    for (Pos cell : cells) {
        // Looked up cell by cell as the strike goes on. An empty cell still gets the animation
        // below, but nothing else.
        if (const Ref<UnitData> unit = UnitAt(cell)) {
            Strike(use, unit, damageOf(use, unit));
            if (heat == Heat::Fiery)
                SkillData::KomugiExprodProc(unit, use.from);
            unit->StartDamageMotion();
        }
        use.skill.SetEffect(cell, 1);
    }
}

// Has the signature of DamageOf so that StrikeCells can call it for each unit. A nonzero
// m_nExtraValue switches from magic damage to piercing damage based on the user's Int.
int BreathDamage(const SkillUse& use, const Ref<UnitData>& unit)
{
    const bool pierces = use.skill.m_nExtraValue != 0;
    return pierces ? SkillData::PanetrateDamageCommonCulc(Stats(use.from).m_nInt, use.from, unit)
                   : MagicDamage(use, unit);
}

} // namespace

void RaiseWhirlwind(const SkillUse& use)
{
    SkillData::SetEffect(use.from->Chip(), 1, 10, 1, 5);
}

// It cuts monsters only, whoever raises it.
void Whirlwind(const SkillUse& use)
{
    for (const Ref<UnitData>& unit : use.from->GetAroundUnits(1))
        if (unit->IsEnemy())
            Hit(use, unit, PhysicalDamage(use, unit));
}

void FlamePillar(const SkillUse& use)
{
    StrikeCells(use, LineAhead(use.from, 3), MagicDamage, Heat::Fiery);
}

void Sweep(const SkillUse& use)
{
    StrikeCells(use, RowsAhead(use.from, 1), PhysicalDamage);
}

void Lunge(const SkillUse& use)
{
    StrikeCells(use, LineAhead(use.from, 2), PhysicalDamage);
}

void DragonBreath(const SkillUse& use)
{
    StrikeCells(use, RowsAhead(use.from, 3), BreathDamage, Heat::Fiery);
}

void Rockslide(const SkillUse& use)
{
    // Six cells, struck without the fire step because the heat is left at its default.
    StrikeCells(use, RowsAhead(use.from, 2), FullDamage);
}

void Sidestep(const SkillUse& use)
{
    // Takes any direction, whereas ShieldCharge passes the way the user faces.
    use.skill.SkillMove(use.from, SkillData::kAnyDirection, 1, false, true, true);
    use.skill.SetEffect(use.from);
}

void ShieldCharge(const SkillUse& use)
{
    use.skill.SkillMove(use.from, use.from->m_nDirection, 5, true, true, true);
    use.skill.SetEffect(use.from);
}

void DashingSlash(const SkillUse& use)
{
    use.skill.SkillSlash(use.from, use.from->m_nDirection, use.skill.m_nTurnNum, use.skill.m_nExtraValue, true);
    use.skill.SetEffect(use.from);
}

} // namespace skills
