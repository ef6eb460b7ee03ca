/*
 * Resolves a plain attack between two units, with the extras that traits and buffs hang on it.
 * LandBlow starts the target's damage motion, lets acid eat into equipment, then sums physical and
 * elemental damage into one call of UnitData::AtackCalc. Sword breaking, bag raiding and pushing
 * follow that call; it returns nothing to them, so they depend on traits and rolls, not on whether
 * the hit got through. Units are changed in place, so the order of the steps is part of the
 * result.
 */
#include "units/combat/blow.h"

#include "actions/item_data.h"
#include "actions/item_effect.h"
#include "actions/skill_data.h"
#include "core/game_main.h"
#include "core/job.h"
#include "core/player_data.h"
#include "core/status.h"
#include "engine/base/numbers.h"
#include "floor/map_data.h"
#include "units/buff_data.h"
#include "units/unit_data.h"

namespace {

constexpr int kKnockBackFrames = 3;

// Eats into the first item that is worn in these slots.
void Corrode(UnitData& wearer, int firstSlot, int lastSlot)
{
    // Both ends of the range count. The loop stops at the first filled slot, so one call costs the
    // wearer at most one item.
    for (int slot = firstSlot; slot <= lastSlot; ++slot) {
        if (const Ref<ItemData> item = wearer.m_arrEquipe[slot]) {
            wearer.m_arrEquipe[slot] = item->AcidBreak();
            return;
        }
    }
}

int MagicDamage(const Ref<UnitData>& attacker, const Ref<UnitData>& target, float shareOfInt)
{
    // The share is rounded down before the common formula sees it: an Int of 25 at 0.3 goes in as
    // 7.
    return SkillData::MagicDamageCommonCulc(FloorToInt(attacker->m_clsRealStatus->m_nInt * shareOfInt), attacker,
                                            target);
}

// Works the elements that are on the weapon, and returns what they add to the main hit.
int ApplyElements(const Ref<UnitData>& attacker, const Ref<UnitData>& target)
{
    int added = 0;
    if (attacker->HasTrait(Status::C_TYP_FIRE_WEPON))
        added += MagicDamage(attacker, target, 0.2f);
    if (attacker->CheckBuff(BuffData::C_DIV_FIRE_SWORD)) {
        added += MagicDamage(attacker, target, 0.3f);
        if (GameMain::Roll(80))
            target->SetBuff(attacker, "炎上", BuffData::C_DIV_BURNING, nullptr, 5, BuffData::C_IMG_FIRE);
    }
    // Unlike fire, whose damage comes without a roll, ice ties its damage to the same roll as its
    // ailment: when the roll fails, neither comes.
    if (attacker->CheckBuff(BuffData::C_DIV_ICE_SWORD) && GameMain::Roll(80)) {
        added += MagicDamage(attacker, target, 0.1f);
        target->SetBuff(attacker, "移動不可", BuffData::C_DIV_ICE, nullptr, 5, BuffData::C_IMG_ICE);
    }
    if (attacker->CheckBuff(BuffData::C_DIV_STONE_SWORD) && GameMain::Roll(10))
        target->SetBuff(attacker, "気絶", BuffData::C_DIV_STUN, nullptr, 1, BuffData::C_IMG_STUN);
    if (attacker->CheckBuff(BuffData::C_DIV_WIND_SWORD)) {
        // Gusts are hits of their own, with their own critical, avoid and parry checks, and they
        // land before the main hit. Their damage is worked out once and stays out of the returned
        // sum.
        const int gusts = GameMain::rnd.Next(0, 5) + 1;
        const int damage = MagicDamage(attacker, target, 0.02f);
        for (int i = 0; i < gusts; ++i)
            UnitData::AtackCalc(attacker, target, damage, nullptr);
    }
    return added;
}

void BreakSword(const Ref<UnitData>& attacker, UnitData& target)
{
    const auto loss = MakeRef<Status>();
    loss->m_nStr = attacker->m_clsJob->m_nJobDiv == Job::C_JOB_DIV_ROGUE ? -50 : -30;
    target.SetBuff(attacker, "ソードブレイカー", BuffData::C_DIV_UPTURN_MLP, loss, 1, BuffData::C_IMG_DOWN);
    target.SetRealStatus();
}

// Spoiled food smells the strongest, and goes first.
void EatFromBag(const Ref<UnitData>& eater)
{
    List<Ref<ItemData>>& bag = GameMain::m_PlayerData->m_BagItemArray;
    Ref<ItemData> meal =
        bag.FindIf([](const Ref<ItemData>& item) { return item->m_nEffectIndex == ItemEffect::C_EFT_BADFOOD; });
    if (!meal)
        meal = bag.FindIf([](const Ref<ItemData>& item) {
            return item->m_nItemDivMain == ItemData::C_MAIN_DIV_ITEM && item->m_nItemDivSub == ItemData::C_SUB_DIV_FOOD;
        });
    if (!meal)
        return;
    GameMain::SetMessageLog(eater->GetName_Color() + "は" + meal->GetName_Color() + "を食べた");
    // The item leaves the bag before its effect runs; the local Ref still holds it for that call.
    bag.Remove(meal);
    ItemEffect::EffectExecute(meal, eater, ItemEffect::C_TMG_USE);
}

void KnockBack(const UnitData& attacker, UnitData& target)
{
    // Two steps from the attacker is the cell just behind an adjacent target. A target with the
    // wind trait, or with no vacant cell there, stays put.
    const Pos beyond = attacker.m_clsPos.GetToPos(attacker.m_nDirection, 2);
    if (target.HasTrait(Status::C_TYP_WIND) || !GameMain::Map()->IsVacant(beyond))
        return;
    target.MotionSet(UnitData::C_MTN_MOVE, target.Chip(), beyond, UnitData::kNoSkill, kKnockBackFrames, false);
    target.ReserveDamageMotion();
}

} // namespace

void LandBlow(Ref<UnitData> attacker, Ref<UnitData> target)
{
    target->StartDamageMotion();
    if (target->HasTrait(Status::C_TYP_ACID))
        Corrode(*attacker, UnitData::C_EQP_RIGHT, UnitData::C_EQP_LEFT);
    if (attacker->HasTrait(Status::C_TYP_ACID) && GameMain::Roll(30))
        Corrode(*target, UnitData::C_EQP_HED, UnitData::C_EQP_ACS2);

    int damage = SkillData::PhysicsDamageCommonCulc(attacker->m_clsRealStatus->m_nStr, attacker, target);
    damage += ApplyElements(attacker, target);
    UnitData::AtackCalc(attacker, target, damage, nullptr);

    if (attacker->HasTrait(Status::C_TYP_WEPONBREAK))
        BreakSword(attacker, *target);
    if (attacker->HasTrait(Status::C_TYP_EAT_ATTACK) && attacker->IsEnemy() && target->IsPlayer() && GameMain::Roll(20))
        EatFromBag(attacker);
    if (attacker->HasTrait(Status::C_TYP_PUSH_ATTACK) && GameMain::Roll(attacker->m_clsRealStatus->m_nLuc + 10))
        KnockBack(*attacker, *target);
}
