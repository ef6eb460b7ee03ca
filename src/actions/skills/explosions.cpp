// Explosions and poison clouds: they fill a square, and spare nobody in it.

#include "actions/item_data.h"
#include "actions/skills/steps.h"
#include "floor/dungeon_object.h"
#include "floor/map_data.h"

using namespace skills;

namespace {

// Skills that exist for their animation.
constexpr int kExplosionLook = 30024;
constexpr int kPoisonGasLook = 30039;

void Burst(int look, Pos centre, int scale)
{
    // The sound below plays even when the master has no skill for this look; only the animation is
    // skipped.
    if (const Ref<SkillData> skill = SkillData::GetSkillFromMaster(look))
        skill->SetEffect(centre, static_cast<float>(scale));
    GameMain::PlaySe(GameMain::C_SE_EXPLODE);
}

// The halving kinds ignore `given` and round down: 7 HP lose 3 and keep 4, and 1 HP loses nothing.
// A kind not listed deals 0, yet Blast still logs the hit and plays the damage motion.
int BlastDamage(int kind, int given, int hp)
{
    switch (kind) {
    case SkillData::C_EXPLODE_MINE:
    case SkillData::C_EXPLODE_BIG: return hp / 2; // which never kills
    case SkillData::C_EXPLODE_KOMUGI:
    case SkillData::C_EXPLODE_DRUG:
    case SkillData::C_EXPLODE_DOLL:
    case SkillData::C_EXPLODE_OTHER: return given;
    default: return 0;
    }
}

// Takes the HP straight off, without UnitData::AtackCalc, so neither luck nor a guard changes the
// number. The HP may end below zero.
void Blast(const Ref<UnitData>& unit, int damage)
{
    Stats(unit).m_nNowHp -= damage;
    Log(unit->GetName_Color() + "は" + GameMain::SetColor_Damage(damage) + "のダメージを受けた");
    unit->m_DamageArray.Add(damage);
    unit->MotionSet(UnitData::C_MTN_DAMAGE, unit->Chip(), std::nullopt, -1, UnitData::m_DamageFrame, true);
    if (!IsAlive(unit))
        unit->DeathProc();
}

} // namespace

// A range of 1 covers 9 cells, a range of 2 covers 25. Each cell is dealt with in full before the
// next, and the one animation for the whole square follows.
void SkillData::ExprodProc(Pos clsPos, int nDamageType, int nRange, int nDamage)
{
    for (int dy = -nRange; dy <= nRange; ++dy)
        for (int dx = -nRange; dx <= nRange; ++dx)
            ExprodProc_Cell(clsPos.Add(dx, dy), nDamageType, nDamage);
    Burst(kExplosionLook, clsPos, nRange);
}

void SkillData::ExprodProc_Cell(Pos clsPos, int nDamageType, int nDamage)
{
    const Ref<MapData> map = GameMain::Map();
    if (!map->Contains(clsPos))
        return;
    // A unit already at 0 HP is passed over, so that DeathProc does not run for it a second time.
    if (const Ref<UnitData> unit = UnitAt(clsPos); unit && IsAlive(unit))
        Blast(unit, BlastDamage(nDamageType, nDamage, Stats(unit).m_nNowHp));
    // Looked up only after the unit has been dealt with, so an item that its death leaves on this
    // cell burns too.
    if (const Ref<DungeonObject> lying = map->Cell(clsPos).m_Item) {
        Log(lying->Item()->GetName_Color() + "は燃え尽き灰になった");
        map->RemoveItem(clsPos);
    }
}

void SkillData::PoisonGas(Pos clsPos)
{
    constexpr Pos kCloud[] = {{0, 0}, {-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}};
    for (Pos offset : kCloud)
        PoisonGas_Cell(clsPos.Add(offset));
    Burst(kPoisonGasLook, clsPos, 1);
}

// The gas takes no HP itself: it poisons for 3 turns, with no unit as the source, and adds a 0 to
// the damage array.
void SkillData::PoisonGas_Cell(Pos clsPos)
{
    if (const Ref<UnitData> unit = UnitAt(clsPos)) {
        Afflict(unit, nullptr, "毒ガス", BuffData::C_DIV_POISON, nullptr, 3, BuffData::C_IMG_POISON);
        unit->m_DamageArray.Add(0);
    }
}
