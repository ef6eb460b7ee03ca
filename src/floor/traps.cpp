// What each kind of trap does to the unit that sets it off.

#include "actions/skill_data.h"
#include "core/game_main.h"
#include "core/popups.h"
#include "core/status.h"
#include "engine/base/numbers.h"
#include "floor/map_data.h"
#include "floor/trap_data.h"
#include "units/buff_data.h"
#include "units/unit_data.h"

namespace {

constexpr int kShortTurns = 5;
constexpr int kLongTurns = 10;
// Added to the turns of an affliction, so that 5 become 10 and 10 become 15.
constexpr int kMasteryTurns = 5;
constexpr float kMasteryPower = 1.5f;
// Stands in for the power of a blade whose m_value is kNoPower.
constexpr int kPlainBladePower = 10;
constexpr int kBeheadingChance = 20;
constexpr float kBurnShare = 0.1f; // of the maximum HP
constexpr int kSummonedMonsters = 5;

// A player who has mastered traps makes them worse for enemies.
bool UnderMastery(const UnitData& victim)
{
    return victim.IsEnemy() && GameMain::PlayerUnit()->HasTrait(Status::C_TYP_TRAP_UP);
}

float PowerFactor(const UnitData& victim)
{
    return UnderMastery(victim) ? kMasteryPower : 1;
}

// The popup's name is also the name of its prefab.
void OpenDialog(const std::string& name)
{
    popups::Open("Prefab/" + name, name);
}

// The id must exist in the skill master, as the result is used untested.
void RunSkill(int skillId, const Ref<UnitData>& from)
{
    SkillData::GetSkillFromMaster(skillId)->ExecuteSkill(SkillData::C_TMG_SKILL_EXECUTE, from, nullptr);
}

void Afflict(const TrapData& trap, const Ref<UnitData>& victim, int effect, int turns, int icon)
{
    // The longer effect is for enemies alone; the player and allies get the plain number of turns.
    const int bonus = UnderMastery(*victim) ? kMasteryTurns : 0;
    victim->SetBuff(nullptr, trap.m_TrapName, effect, nullptr, turns + bonus, icon);
}

// Nothing wards it off. The skill only shows the blow.
void Wound(const Ref<UnitData>& victim, int damage, int skillId)
{
    // HP may fall below zero here, which is why the death test below is not for zero alone.
    victim->m_clsRealStatus->m_nNowHp -= damage;
    GameMain::SetMessageLog(victim->GetName_Color() + "は" + GameMain::SetColor_Damage(damage) + "のダメージを受けた");
    victim->m_DamageArray.Add(damage);
    victim->MotionSet(UnitData::C_MTN_DAMAGE, nullptr, std::nullopt, UnitData::kNoSkill, UnitData::m_DamageFrame, true);
    if (victim->m_clsRealStatus->m_nNowHp <= 0)
        victim->DeathProc();
    // Runs for a dead victim too. TrapEffect holds the unit by value, so the record outlives
    // DeathProc.
    RunSkill(skillId, victim);
}

// For the player this only opens a popup and changes nothing else. Any other unit dies at once,
// whatever HP it has left.
void Pit(const Ref<UnitData>& victim)
{
    GameMain::SetMessageLog("落とし穴の罠が発動した");
    if (victim->IsPlayer())
        OpenDialog("FallMessage");
    else
        victim->DeathProc();
}

void Summon(const Ref<UnitData>& victim)
{
    GameMain::SetMessageLog("モンスター召喚の罠が発動した");
    TrapData::CreateEnemys(victim);
}

// Only the player has belongings to lose, so it is the player who loses them.
void Rob(std::string_view line, int skillId)
{
    GameMain::SetMessageLog(line);
    RunSkill(skillId, GameMain::PlayerUnit());
}

void Blade(TrapData& trap, const Ref<UnitData>& victim)
{
    GameMain::SetMessageLog("刃の罠が発動した");
    // The product is rounded up: a blade of power 15 deals 23 to an enemy under mastery, from
    // 22.5. A blade without power deals the flat 10.
    trap.m_value =
        trap.m_value == TrapData::kNoPower ? kPlainBladePower : CeilToInt(PowerFactor(*victim) * float(trap.m_value));
    Wound(victim, trap.m_value, TrapData::C_SKILL_NO_EDGE);
}

void KeenBlade(TrapData& trap, const Ref<UnitData>& victim)
{
    GameMain::SetMessageLog("刃の罠改が発動した");
    const int power = trap.m_value == TrapData::kNoPower ? kPlainBladePower : trap.m_value;
    // Double the power of the plain blade: without a power of its own the trap deals 20, or 30 to
    // an enemy under mastery.
    trap.m_value = CeilToInt(PowerFactor(*victim) * float(power) * 2);
    // A killing stroke replaces the computed damage with the victim's current HP, so Wound brings
    // it to exactly zero and calls DeathProc. A unit with the trait is spared the roll and takes
    // the normal damage.
    if (!victim->HasTrait(Status::C_TYP_NOT_KILLING) && GameMain::Roll(kBeheadingChance)) {
        trap.m_value = victim->m_clsRealStatus->m_nNowHp;
        GameMain::SetMessageLog("刃の罠改の必殺効果が発動した");
    }
    Wound(victim, trap.m_value, TrapData::C_SKILL_NO_EDGE);
}

// The skill's row is that of the bosses' gale, which the trap turns into a gust on its own cell.
void Gust(const TrapData& trap, const Ref<UnitData>& victim)
{
    GameMain::SetMessageLog("吹き飛ばし罠が発動した");
    const Ref<SkillData> skill = SkillData::GetSkillFromMaster(TrapData::C_SKILL_NO_WIND);
    // Both fields have to be set before ExecuteSkill, which is not given the trap and so learns
    // the wind's direction from the skill alone.
    skill->m_nEffectNo = SkillData::C_ECT_WIND_TRAP;
    skill->m_nExtraValue = trap.m_value;
    skill->ExecuteSkill(SkillData::C_TMG_SKILL_EXECUTE, victim, nullptr);
}

void Burn(TrapData& trap, const Ref<UnitData>& victim)
{
    // Rounding up keeps the damage at 1 or more for any positive maximum: 87 HP give 9, and 4 HP
    // still give 1.
    trap.m_value = CeilToInt(float(victim->m_clsRealStatus->m_nMaxHp) * kBurnShare);
    Wound(victim, trap.m_value, TrapData::C_SKILL_BURNING);
    victim->SetBuff(nullptr, trap.m_TrapName, BuffData::C_DIV_BURNING, nullptr, kShortTurns, BuffData::C_IMG_FIRE);
}

} // namespace

// Picks the effect by kind and leaves the trap in place: m_DeleteExists is not looked at here, nor
// is m_EnemyHit. The trap must be owned by a Ref, because Self is called on it.
int TrapData::TrapEffect(Ref<UnitData> ud)
{
    const Ref<TrapData> keepAlive = Self(); // a blast can clear the cell
    switch (m_TrapId) {
    case C_TRAP_STAIRS: OpenDialog("StairsMessage"); break;
    case C_TRAP_HASAMI: Afflict(*this, ud, BuffData::C_DIV_NOTMOVE, kLongTurns, BuffData::C_IMG_NOTMOVE); break;
    case C_TRAP_BOMB: RunSkill(C_SKILL_NO_BOMB, ud); break;
    case C_TRAP_CONFUSE: Afflict(*this, ud, BuffData::C_DIV_CONFUSE, kShortTurns, BuffData::C_IMG_CONFUSE); break;
    case C_TRAP_POISON: Afflict(*this, ud, BuffData::C_DIV_POISON, kLongTurns, BuffData::C_IMG_POISON); break;
    case C_TRAP_PARALYZE: Afflict(*this, ud, BuffData::C_DIV_PARALYZE, kShortTurns, BuffData::C_IMG_PARALYZE); break;
    case C_TRAP_FALL: Pit(ud); break;
    case C_TRAP_MONSTER: Summon(ud); break;
    // Nothing happens to the unit here; the caller still learns the kind from the return value.
    case C_TRAP_WARP: break;
    case C_TRAP_RETURN: OpenDialog("ReturnMessage"); break;
    case C_TRAP_EQP_DROP: Rob("装備外しの罠が発動した", C_SKILL_NO_EQUIPE); break;
    case C_TRAP_BAG_DROP: Rob("転び罠が発動した", C_SKILL_NO_BAG); break;
    case C_TRAP_EDGE: Blade(*this, ud); break;
    case C_TRAP_WIND: Gust(*this, ud); break;
    case C_TRAP_CONTINUE: OpenDialog("ContinueMessage"); break;
    case C_TRAP_EDGE_KAI: KeenBlade(*this, ud); break;
    case C_TRAP_BOMB_BIG: RunSkill(C_SKILL_NO_BIG_BOMB, ud); break;
    case C_TRAP_BIRNING: Burn(*this, ud); break;
    }
    // Read after the effect has run, when the cell and the list may already have let go of the
    // trap.
    return m_TrapId;
}

void TrapData::CreateEnemys(Ref<UnitData> ud)
{
    const Ref<MapData> map = GameMain::Map();
    const Ref<MapData::DungeonRect> room = map->CheckInRoom(ud->m_clsPos);
    // Both tests are needed. In a corridor there is no room, but on a fixed floor CheckInRoom
    // returns an empty one, which is not null and has no area to summon into.
    if (!map->m_arrRect || !room) {
        GameMain::SetMessageLog("ここでは敵は集まらない");
        return;
    }

    // The area is the room's whole rectangle, which in a normal room includes the wall ring. Five
    // is the upper limit, since SummonEnemies passes over occupied cells.
    map->SummonEnemies(kSummonedMonsters, room->pX, room->pY, room->width, room->height);
    GameMain::SetMessageLog("室内にモンスターが発生した！");
}
