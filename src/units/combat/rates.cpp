// The chances and multipliers of a hit. Sums of floats are taken one term at a time, in this order.

#include "actions/card_data.h"
#include "actions/item_data.h"
#include "actions/skill_data.h"
#include "core/game_main.h"
#include "core/player_data.h"
#include "core/skill_tag_data.h"
#include "core/status.h"
#include "engine/base/numbers.h"
#include "floor/map_data.h"
#include "units/buff_data.h"
#include "units/combat/wait_cards.h"
#include "units/equipment.h"
#include "units/unit_data.h"

namespace {

constexpr int kCertain = 100;

float Health(const UnitData& unit)
{
    // The cast makes this a float division; with whole numbers, anything below full health would
    // come out as 0.
    return static_cast<float>(unit.m_clsRealStatus->m_nNowHp) / unit.m_clsRealStatus->m_nMaxHp;
}

bool ThrivesInPinch(const UnitData& unit)
{
    // The limit itself counts: 20 of 100 HP is a pinch, 21 is not.
    return unit.HasTrait(Status::C_TYP_PINCH_CHANSE) && Health(unit) <= 0.2f;
}

// The zero stroke (zero no tachi) is a perfect counter.
bool InZeroStroke(const UnitData& unit)
{
    return unit.HasTrait(Status::C_TYP_ZERO_TATI) && unit.HasTrait(Status::C_TYP_EX_COUNTER_EXE);
}

// For the player, waiting cards of this kind count as allies too.
int Comrades(const UnitData& unit, int cardKind)
{
    return GameMain::Map()->m_FriendArray.Count() + (unit.IsPlayer() ? PlayerData::ChecHandWaitCard_Num(cardKind) : 0);
}

// Adds the player's own bonuses to a rate that GetAvoidRate has already capped, so they can lift
// it past that cap.
int PlayersAvoidRate(const Ref<UnitData>& player, int rate)
{
    if (player->HasTrait(Status::C_TYP_STYLISH))
        rate += 20;
    if (wait_cards::Held(CardData::C_WAIT_AVOID))
        rate += 5;
    if (player->WeponCheck(ItemData::C_WEP_DIV_SWORD, false) >= 1 && InZeroStroke(*player)) {
        // Asking for the rate performs this counter skill at once. GetAvoidRate is therefore no
        // harmless query for the player: AtackCalc calls it once for each hit.
        SkillData::GetSkillFromMaster(SkillData::C_CHAIN_IAI_0F)
            ->ExecuteSkill(SkillData::C_TMG_SKILL_EXECUTE, player, player);
        rate = kCertain;
    }
    return player->HasTrait(Status::C_TYP_GUNKATA_EXE) ? kCertain : rate;
}

float WithSurroundings(float rate, const UnitData& attacker)
{
    if (attacker.HasTrait(Status::C_TYP_BLOOD_RED)) {
        const List<Ref<UnitData>> near = attacker.GetAroundUnits(2);
        for (const Ref<UnitData>& other : near)
            if (near.Count() >= 2 && attacker.CheckEnemy(other))
                rate += 0.5f;
    }
    if (attacker.HasTrait(Status::C_TYP_CONBINATION))
        rate += 0.05f * Comrades(attacker, CardData::C_WAIT_RENKEI_SENTOU);
    return rate;
}

float WithBanes(float rate, const UnitData& attacker, const UnitData& defender)
{
    struct Bane {
        int of, against;
    };
    // The banes add up: an attacker with two of these traits gains 1.0 on a defender that has both
    // matching ones.
    for (Bane bane :
         {Bane{Status::C_TYP_HUMAN_ATTACK, Status::C_TYP_HUMAN},
          Bane{Status::C_TYP_KARINO_TISHIKI, Status::C_TYP_KRMONO}, Bane{Status::C_TYP_DAMON_BANE, Status::C_TYP_DARK}})
        if (attacker.HasTrait(bane.of) && defender.HasTrait(bane.against))
            rate += 0.5f;

    if (attacker.HasTrait(Status::C_TYP_HOLY_BLADE)) {
        int blades = attacker.GetEquipeTypeNum(equipment::kHolyBlade);
        if (defender.HasTrait(Status::C_TYP_DARK)) {
            // Against the dark the trait counts as one blade even when none is worn, and the
            // raised number carries over to the bonus below. Two blades add 1.0 here and 0.1 more
            // with that bonus.
            blades = std::max(blades, 1);
            rate += 0.5f * blades;
        }
        if (attacker.HasTrait(Status::C_TYP_HOLY_UP))
            rate += 0.05f * blades;
    }
    if (attacker.HasTrait(Status::C_TYP_DRAGON_BLADE) && defender.HasTrait(Status::C_TYP_DRAGON))
        rate += 0.5f * std::max(attacker.GetEquipeTypeNum(equipment::kDragonBlade), 1);
    return rate;
}

float RevengeBonus(float health)
{
    struct Band {
        float upTo, bonus;
    };
    // The first band that fits wins, so the bands must stay sorted from the lowest limit up. A
    // health of 0.25 passes over 0.01 and 0.1 and stops at 0.3, for a bonus of 0.5.
    for (Band band : {Band{0.01f, 2}, {0.1f, 1}, {0.3f, 0.5f}, {0.5f, 0.3f}, {0.7f, 1.1f}})
        if (health <= band.upTo)
            return band.bonus;
    return health < 1 ? 1.05f : 0;
}

} // namespace

int UnitData::GetCriticalRate(const Ref<UnitData>& clsTo) const
{
    // The divisions drop fractions: luck 10 and Dex 21 against Dex 35 give 10 + 10 - 3, so 17. The
    // clamp at the end leaves a chance of at least 1 and at most 60, whatever the buffs add.
    int rate = m_clsRealStatus->m_nLuc + m_clsRealStatus->m_nDex / 2 - clsTo->m_clsRealStatus->m_nDex / 10;
    if (HasTrait(Status::C_TYP_RYOUTE_MENKYO))
        rate += 25;
    if (CheckBuff("攻撃態勢"))
        rate += 20;
    if (CheckBuff("砥石"))
        rate += 40;
    return std::clamp(rate, 1, 60);
}

int UnitData::GetKillRate(const Ref<UnitData>& clsTo) const
{
    // Immunity is tested before all else, so it beats even the traits that make a killing stroke
    // certain.
    if (clsTo->HasTrait(Status::C_TYP_NOT_KILLING))
        return 0;
    if (HasTrait(Status::C_TYP_TEMP_KILLING) || HasTrait(Status::C_TYP_TEMP_DOUBLE_POISON) ||
        (HasTrait(Status::C_TYP_TEMP_DIVINE) && clsTo->HasTrait(Status::C_TYP_DARK)))
        return kCertain;

    const bool killer =
        HasTrait(Status::C_TYP_KILLING) || HasTrait(Status::C_TYP_MURAMASA) || HasTrait(Status::C_TYP_DEATH_SCYTHE);
    // The cap of 50 holds only for luck and Dex. The bonuses below go on top, so a scythe in the
    // zero stroke can reach 90. An attacker without a killer trait starts from 0 and can still get
    // the 30 of the zero stroke.
    int rate = killer ? std::min(m_clsRealStatus->m_nLuc + m_clsRealStatus->m_nDex / 5, 50) : 0;
    if (HasTrait(Status::C_TYP_DEATH_SCYTHE))
        rate += 10;
    if (HasTrait(Status::C_TYP_KILLING) && HasTrait(Status::C_TYP_INOTI_KARU))
        rate += 10;
    if (InZeroStroke(*this))
        rate += 30;
    return killer ? std::max(rate, 1) : rate;
}

// Works in layers whose order matters: stats and bonuses, then the cap, then the timed buff that
// replaces the result with 70, then the attacker's intuition, and the player's extras last. Luck
// 10 and Agi 30 against Dex 20 and luck 5 give 10 + 5 - 4 - 5, so 6; the avoid buff makes that 21.
// Nothing keeps the rate from going below zero.
int UnitData::GetAvoidRate(const Ref<UnitData>& clsFrom)
{
    const Status& own = *m_clsRealStatus;
    const Status& attacker = *clsFrom->m_clsRealStatus;
    int rate = own.m_nLuc + own.m_nAgi / 6 - attacker.m_nDex / 5 - attacker.m_nLuc;
    if (HasTrait(Status::C_TYP_YOUHEI_KAN))
        rate += 10;
    if (CheckBuff(BuffData::C_DIV_AVOID))
        rate += CeilToInt(own.m_nAgi * 0.5f);
    if (!CheckBuff("全力逃走"))
        rate = std::min(rate, HasTrait(Status::C_TYP_LIMIT_BREAK) ? 80 : 50);
    if (CheckBuff(BuffData::C_DIV_TAIM_AVOID))
        rate = 70;
    if (clsFrom->HasTrait(Status::C_TYP_TYOKKAN))
        rate -= 10;
    return IsPlayer() ? PlayersAvoidRate(Self(), rate) : rate;
}

float UnitData::GetAttackRate(const Ref<UnitData>& clsTo, const Ref<SkillData>& skill)
{
    float rate = m_clsRealStatus->m_nAtackRate / 100.0f;
    // Doubles only the base rate, since the bonuses below are not in it yet. The two buffs at the
    // end multiply the whole sum: a base of 1 becomes 2 here, 2.5 with the recoil trait, 5 with
    // double damage and 7.5 with the ambush.
    if (HasTrait(Status::C_TYP_COUNTER_EXE) && HasTrait(Status::C_TYP_EX_COUNTER_EXE))
        rate *= 2;
    if (HasTrait(Status::C_TYP_KYOUJIN))
        rate += 0.5f;
    rate = WithSurroundings(rate, *this);
    if (skill && skill->m_nSkillTag == SkillTagData::C_TAG_A_MAGIC && HasTrait(Status::C_TYP_BOOST_SPELL))
        rate += 1;
    rate = WithBanes(rate, *this, *clsTo);
    if (HasTrait(Status::C_TYP_NIGHT_BLADE))
        rate += 0.5f;
    if (ThrivesInPinch(*this))
        rate += 0.2f;
    if (HasTrait(Status::C_TYP_REVENGE))
        rate += RevengeBonus(Health(*this));

    if (CheckBuff(BuffData::C_DIV_DOUBLE_DAMAGE)) {
        // The buff is executed as part of working out the rate, so call this once for a hit and
        // not for display.
        ExecuteBuff(BuffData::C_TMG_DOUBLE_DAMAGE);
        rate *= 2;
    }
    if (CheckBuff(BuffData::C_DIV_ANBUSH)) {
        ExecuteBuff(BuffData::C_TMG_ANBUSH);
        rate *= 1.5f;
    }
    return rate;
}

float UnitData::GetDeffenceRate(const Ref<UnitData>& clsFrom, const Ref<SkillData>& /*skill*/) const
{
    float rate = m_clsRealStatus->m_nDefenceRate / 100.0f;
    if (HasTrait(Status::C_TYP_KONOE_BUTAI))
        rate += 0.03f * Comrades(*this, CardData::C_WAIT_RENKEI_BOUGYO);
    if (ThrivesInPinch(*this))
        rate -= 0.2f;
    if (HasTrait(Status::C_TYP_DARK_BLESS) && clsFrom->HasTrait(Status::C_TYP_DARK))
        rate -= 0.2f;
    // Stops at zero, so that stacked reductions cannot turn damage into healing: 0.3 less 0.2
    // twice gives 0.
    return std::max(rate, 0.0f);
}
