#pragma once

#include "actions/skill_data.h"
#include "core/game_main.h"
#include "core/status.h"
#include "engine/base/numbers.h"
#include "units/buff_data.h"
#include "units/unit_data.h"

#include <string_view>

// The steps that skill effects are put together from.
//
// A unit can die in the middle of an effect: of an explosion, a trap it is thrown onto, a link that
// shares its wounds. Every step here passes over a unit that has left its cell, so that effects need
// not ask.
namespace skills {

// One call of an effect. `to` is empty for a skill without a target.
struct SkillUse {
    SkillData& skill;
    Ref<UnitData> from;
    Ref<UnitData> to;

    const Status& Factors() const { return *skill.m_clsStatus; }
    // How far a projectile flies, or the target overlay reaches.
    int Range() const { return Factors().m_nTrapRate; }
};

// Arithmetic: single precision, rounded up. The two percentages can differ by one.

inline int Scaled(int value, float factor)
{
    return CeilToInt(static_cast<float>(value) * factor);
}
// percent / 100 × value
inline int AtRate(int percent, int value)
{
    return Scaled(value, static_cast<float>(percent) / 100);
}
// value × percent / 100
inline int ShareOf(int value, int percent)
{
    return CeilToInt(static_cast<float>(value) * static_cast<float>(percent) / 100);
}
inline int DivideUp(int value, float divisor)
{
    return CeilToInt(static_cast<float>(value) / divisor);
}

// Units and cells

// The block is replaced whenever the unit's stats are rebuilt: do not keep it across another step.
inline Status& Stats(const Ref<UnitData>& unit)
{
    return *unit->m_clsRealStatus;
}
inline bool IsAlive(const Ref<UnitData>& unit)
{
    return Stats(unit).m_nNowHp > 0;
}
Ref<UnitData> UnitAt(Pos cell);
// The cells within a Manhattan distance of the centre, row by row.
List<Pos> Diamond(Pos centre, int radius);
List<Ref<UnitData>> HostilesAround(const SkillUse& use, const Ref<UnitData>& centre, int radius);

inline void Log(std::string_view text)
{
    GameMain::SetMessageLog(text);
}
inline void LogDanger(std::string_view text)
{
    GameMain::SetMessageLog(text, GameMain::DANGER);
}

// Damage

int PhysicalDamage(const SkillUse& use, const Ref<UnitData>& unit);
int MagicDamage(const SkillUse& use, const Ref<UnitData>& unit);
int PiercingDamage(const SkillUse& use, const Ref<UnitData>& unit);
int PhysicalAndPiercingDamage(const SkillUse& use, const Ref<UnitData>& unit);
// Magic, physical and piercing together.
int FullDamage(const SkillUse& use, const Ref<UnitData>& unit);
// The user's stats but Luc, each weighted by the skill's factor for it.
int WeightedStats(const SkillUse& use);

// The blow alone, with its critical hit, avoidance and guard.
void Strike(const SkillUse& use, const Ref<UnitData>& unit, int damage);
// The skill's animation and the damage motion.
void ShowHit(const SkillUse& use, const Ref<UnitData>& unit);
// Both.
void Hit(const SkillUse& use, const Ref<UnitData>& unit, int damage);
// The damage motion, once a push that is under way has ended.
void FlinchAfterPush(const Ref<UnitData>& unit);
// A slain unit will explode as it dies: size 1 is the small blast, 2 the big one.
void MarkToExplode(const Ref<UnitData>& unit, int size);

// Healing

// Heals the unit, with its line and a floating number over `numberCell`.
void RestoreHp(const Ref<UnitData>& unit, int amount, Pos numberCell, std::string_view numberSuffix = {});
// True, and says so, for the cart: nothing repairs it.
bool CannotBeHealed(const Ref<UnitData>& unit);
// Heals the user, then these others.
void HealUserAnd(const SkillUse& use, const List<Ref<UnitData>>& others, int amount);

// Status effects

// UnitData::SetBuff for a unit that may have gone.
void Afflict(const Ref<UnitData>& unit, const Ref<UnitData>& source, std::string_view name, int kind, Ref<Status> stats,
             int turns, int icon);
// An effect from the user that bears the skill's name and icon.
void GiveEffect(const SkillUse& use, const Ref<UnitData>& unit, int kind, Ref<Status> stats, int turns);
// The same, with the skill's own kind, stat block and duration.
void GiveSkillsEffect(const SkillUse& use, const Ref<UnitData>& unit);
void Stun(const Ref<UnitData>& unit, const Ref<UnitData>& source, int turns = 2);

// Movement

enum class Timing { Now, Reserved };

constexpr int kGustFrames = 3;

// True, and says so, for a unit that no wind can move.
bool StandsFirm(const Ref<UnitData>& unit);
// Slides the unit to a vacant cell, and the camera with the player. With 0 frames it lands at once.
// False when a status effect holds it where it is.
bool MoveUnit(const Ref<UnitData>& unit, Pos destination, int frames, Timing timing);
// The farthest vacant cell in a line from `origin`, whatever lies in between.
std::optional<Pos> FarthestVacancy(Pos origin, int direction, int distance);

// The rest

constexpr int kShotRange = 10; // of arrows and bullets

// Sends the skill flying the way the user faces; it comes back at C_TMG_FLYNG_HIT.
void Launch(const SkillUse& use, int range);
void AnimateDiamond(const SkillUse& use, Pos centre, int radius);
// Every ally on the leader's side uses the skill, without a target.
void HaveAlliesUse(const Ref<SkillData>& skill, const Ref<UnitData>& leader);

} // namespace skills
