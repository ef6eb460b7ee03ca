// Every hit of one unit on another, from the critical roll to the ailments that it leaves.

#include "actions/card_data.h"
#include "actions/item_data.h"
#include "core/equipe_type_data.h"
#include "core/game_main.h"
#include "core/status.h"
#include "engine/base/numbers.h"
#include "floor/dungeon_object.h"
#include "floor/map_data.h"
#include "play/game_disp.h"
#include "units/buff_data.h"
#include "units/combat/wait_cards.h"
#include "units/enemy_data.h"
#include "units/equipment.h"
#include "units/unit_data.h"

#include <fmt/format.h>

namespace {

constexpr int kGutsStamina = 85;
constexpr int kAlertedSight = 5;

// The scythe's line wins when an attacker has both traits; the order of the tests decides.
std::string KillingLine(const UnitData& attacker)
{
    if (attacker.HasTrait(Status::C_TYP_DEATH_SCYTHE))
        return "村正が妖しく光る";
    if (attacker.HasTrait(Status::C_TYP_EX_COUNTER_EXE))
        return "零の太刀";
    return attacker.GetName_Color() + "は必殺の一撃を放った";
}

// Adds up the chance in percent that a shield helps. With a luck of 15 it is 35, a held card makes
// it 65 and the stance 95; the guard buff makes it 100 whatever the sum. Asking also counts a use
// of the card, so call it only when a block is really being rolled.
int ShieldChance(const UnitData& defender)
{
    int chance = defender.m_clsRealStatus->m_nLuc + 20;
    if (defender.IsPlayer() && wait_cards::Held(CardData::C_WAIT_BOUHEKI)) {
        const wait_cards::Use use = wait_cards::CountUse(CardData::C_WAIT_BOUHEKI, 5);
        GameMain::SetMessageLog(fmt::format("{}が発動した({}回目)", use.cardName, use.number));
        chance += 30;
    }
    if (defender.CheckBuff("ディフェンススタンス"))
        chance += 30;
    return defender.CheckBuff(BuffData::C_DIV_SHELD_GURD) ? 100 : chance;
}

// Applies the shield, the goddess's blessing and the shell card one after another, each to what
// the last one left, rounding up every time. With all three and a squarely held shield, 30 becomes
// 15, then 8, then 4. Because of the rounding, damage above zero never softens to nothing.
int Soften(UnitData& defender, int damage)
{
    const std::string name = defender.GetName_Color();
    if (defender.HasTrait(Status::C_TYP_GURDE) && GameMain::Roll(ShieldChance(defender))) {
        const bool squarely = defender.HasTrait(Status::C_TYP_BLOCK);
        GameMain::SetMessageLog(name + (squarely ? "は盾でダメージを大幅に軽減した" : "は盾でダメージを軽減した"));
        damage = CeilToInt(damage * (squarely ? 0.5f : 0.7f));
    }
    if (defender.HasTrait(Status::C_TYP_NORN)) {
        // The stamina cost is written out in this text, so it has to be changed together with the
        // subtraction below.
        GameMain::SetMessageLog(name + "は女神の加護によりスタミナを3消費しダメージを軽減した");
        damage = CeilToInt(damage * 0.5f);
        defender.m_clsRealStatus->m_nNowStamina -= 3;
    }
    if (defender.IsPlayer() && wait_cards::Held(CardData::C_WAIT_KAME_KOURA)) {
        const wait_cards::Use use = wait_cards::CountUse(CardData::C_WAIT_KAME_KOURA, 3);
        GameMain::SetMessageLog(
            fmt::format("{}は{}を発動しダメージを軽減した({}回目)", name, use.cardName, use.number));
        damage = CeilToInt(damage * 0.5f);
    }
    return damage;
}

// What no defence takes away: a fist of stone, and a point for each other member of a pack in the room.
int FlatBonus(const Ref<UnitData>& attacker)
{
    int bonus = 0;
    if (const Ref<BuffData> stone = attacker->GetBuffData(BuffData::C_DIV_STONE))
        bonus += stone->m_clsStatus->m_nStr;
    if (attacker->IsEnemy() && attacker->HasTrait(Status::C_TYP_ENEMY_RENKEI)) {
        const Ref<MapData> map = GameMain::Map();
        const int pack =
            map->EnemyUnits().CountIf([&](const Ref<UnitData>& other) { return map->CheckWithRoom(attacker, other); });
        // The attacker is in the enemy list too and is taken off the count: four in the room give
        // a bonus of 3. The max keeps an empty count from turning into a penalty.
        bonus += std::max(pack - 1, 0);
    }
    return bonus;
}

void Drain(UnitData& attacker, int damage)
{
    if (!attacker.CheckBuff(BuffData::C_DIV_TYRFING) && !attacker.CheckBuff(BuffData::C_DIV_DAINSLEIF))
        return;
    // Half of the damage dealt, rounded down, so 7 gives back 3. It is based on the full damage,
    // even when the defender had less HP left.
    attacker.m_clsRealStatus->AddData(Status::C_SET_DAT_NHP, damage / 2);
    GameMain::SetMessageLog("魔剣が" + GameMain::SetColor_Heal(damage / 2) + "のHPを吸い取りました");
}

void Recoil(UnitData& attacker, int damage)
{
    if (!attacker.HasTrait(Status::C_TYP_KYOUJIN))
        return;
    // A tenth of the damage, rounded up: 15 costs the attacker 2. HP stops at zero here.
    const int recoil = CeilToInt(damage * 0.1f);
    int& hp = attacker.m_clsRealStatus->m_nNowHp;
    hp = std::max(hp - recoil, 0);
    GameMain::SetMessageLog("攻撃の反動で" + GameMain::SetColor_Damage(recoil) + "のダメージを受けました");
}

void RewardKill(UnitData& player)
{
    if (player.CheckBuff(BuffData::C_DIV_DAINSLEIF))
        player.ExecuteBuff(BuffData::C_TMG_KILL);
    if (player.HasTrait(Status::C_TYP_ZANSHIN))
        GameDisp::ChancelTurnChange();
    if (player.HasTrait(Status::C_TYP_DEVIL_EATER))
        player.m_clsRealStatus->m_nNowStamina += 3;
    for (const Ref<ItemData>& item : equipment::Worn(player))
        item->ExecuteEquipeTypeArray(nullptr, EquipeTypeData::C_TYPE_GROW);
}

void RiseWithGuts(Status& fallen)
{
    // Needs the whole cost to be there: at 90 stamina the unit rises with 1 HP and 5 stamina left,
    // at 84 it stays down.
    if (!fallen.CheckTypeList(Status::C_TYP_KONJOU) || fallen.m_nNowStamina < kGutsStamina)
        return;
    fallen.m_nNowHp = 1;
    fallen.m_nNowStamina -= kGutsStamina;
    GameMain::SetMessageLog("根性で再び立ち上がった", GameMain::DANGER);
}

// Tries each ailment that the attacker's traits offer. Wound calls it only for a defender that
// still has HP.
void InflictAilments(const Ref<UnitData>& attacker, UnitData& defender)
{
    const int knack = attacker->HasTrait(Status::C_TYP_IJOU_UP) ? 20 : 0;
    // The trait is tested first, so an attacker without it makes no roll. The chance grows with
    // luck: two poison blades and a luck of 11 give 20 + 5, and the knack trait makes that 45.
    const auto lands = [&](int trait, int chance) {
        return attacker->HasTrait(trait) && GameMain::Roll(knack + chance + attacker->m_clsRealStatus->m_nLuc / 2);
    };
    const auto poison = [&](int turns) {
        defender.SetBuff(attacker, "毒", BuffData::C_DIV_POISON, nullptr, turns, BuffData::C_IMG_POISON);
    };
    const auto confuse = [&](int turns) {
        defender.SetBuff(attacker, "混乱", BuffData::C_DIV_CONFUSE, nullptr, turns, BuffData::C_IMG_CONFUSE);
    };
    const auto paralyse = [&](int turns) {
        defender.SetBuff(attacker, "麻痺", BuffData::C_DIV_PARALYZE, nullptr, turns, BuffData::C_IMG_PARALYZE);
    };

    if (lands(Status::C_TYP_FLAMBERG, 20))
        defender.SetBuff(attacker, "出血", BuffData::C_DIV_BROOD, nullptr, 20, BuffData::C_IMG_BLOOD);
    if (lands(Status::C_TYP_POISON_ATTACK, 10 * attacker->GetEquipeTypeNum(equipment::kPoisonBlade)))
        poison(5);
    if (lands(Status::C_TYP_CONFUSE_ATTACK, 5 * attacker->GetEquipeTypeNum(equipment::kConfusionBlade)))
        confuse(5);
    if (lands(Status::C_TYP_PARALYZE_ATTACK, 5 * attacker->GetEquipeTypeNum(equipment::kParalysisBlade)))
        paralyse(3);
    if (attacker->HasTrait(Status::C_TYP_HELL_POISON)) {
        // This poison needs no roll, and the two ailments after it leave luck out: 15 percent
        // each, or 35 with the knack.
        poison(10);
        if (GameMain::Roll(knack + 15))
            confuse(8);
        if (GameMain::Roll(knack + 15))
            paralyse(8);
    }
    if (attacker->IsFriend() && attacker->HasTrait(Status::C_TYP_RYOUKEN)) {
        const auto loss = MakeRef<Status>();
        loss->m_nVit = -30;
        defender.SetBuff(attacker, "防御力低下", BuffData::C_DIV_UPTURN_MLP, loss, 3, BuffData::C_IMG_DOWN);
        defender.SetRealStatus();
    }
}

void Alert(const UnitData& enemy)
{
    // The entry is matched by position, not by unit. Each hit that reaches Wound adds to m_Eye
    // again.
    for (const Ref<DungeonObject>& object : GameMain::Map()->m_EnemyArray)
        if (object->Enemy()->m_EnemeyUnit->m_clsPos == enemy.m_clsPos)
            object->Enemy()->m_Eye += kAlertedSight;
}

// Books the damage, then lets everything that reacts to it run. HP must drop first, because the
// test below for survival, ailments, kill rewards and guts reads the new value. A unit left
// without HP is not taken off the floor here; that is the work of DeathProc.
void Wound(const Ref<UnitData>& attacker, UnitData& defender, int damage)
{
    Status& stats = *defender.m_clsRealStatus;
    stats.m_nNowHp -= damage;
    defender.m_DamageArray.Add(damage);
    Drain(*attacker, damage);
    if (const Ref<BuffData> link = defender.GetBuffData(BuffData::C_DIV_PET_CONNECT))
        link->ExecuteBuff(BuffData::C_TMG_CONNECT);
    GameMain::PlaySe(GameMain::C_SE_ATTACKHIT);
    GameMain::SetMessageLog(fmt::format("LV{}{}に{}のダメージ", stats.m_nLevel, defender.GetName_Color(),
                                        GameMain::SetColor_Damage(damage)));
    Recoil(*attacker, damage);

    if (stats.m_nNowHp >= 1) {
        InflictAilments(attacker, defender);
    } else {
        if (attacker->IsPlayer())
            RewardKill(*attacker);
        RiseWithGuts(stats);
    }
    if (defender.IsEnemy())
        Alert(defender);
}

} // namespace

// Runs one hit from rolls to wounds. Critical and killing stroke are rolled first, then avoidance;
// the rates follow, CheckAttackChancel may still stop the hit, and only then is the damage
// softened and handed to Wound. Several of these steps execute buffs or skills as they go, so
// moving one changes what gets triggered.
void UnitData::AtackCalc(Ref<UnitData> clsFrom, Ref<UnitData> clsTo, int nDamage, Ref<SkillData> skill)
{
    if (clsFrom->CheckBuff(BuffData::C_DIV_TYRFING))
        clsFrom->ExecuteBuff(BuffData::C_TMG_ATTACK);

    const bool critical = GameMain::Roll(clsFrom->GetCriticalRate(clsTo));
    // Rounded up, and at least 1 before the rates apply: 15 becomes 23 on a critical, and 0
    // becomes 1.
    const int power = std::max(critical ? CeilToInt(nDamage * 1.5f) : nDamage, 1);
    const bool killing = GameMain::Roll(clsFrom->GetKillRate(clsTo));
    if (killing)
        GameMain::SetMessageLog(KillingLine(*clsFrom));
    else if (critical)
        GameMain::SetMessageLog("クリティカル！");

    if (GameMain::Roll(clsTo->GetAvoidRate(clsFrom))) {
        GameMain::SetMessageLog(clsTo->GetName_Color() + "は攻撃を回避した");
        // An avoided hit is still entered, as a zero, just as a parried one is.
        clsTo->m_DamageArray.Add(0);
        return;
    }

    // Working out this rate executes the double damage and ambush buffs. An avoided hit never gets
    // here and leaves them alone; one that is stopped below has already executed them.
    const float attackRate = clsFrom->GetAttackRate(clsTo, skill);
    // The defence rate multiplies what is taken, so a low one favours the defender: 1.5 * 10 *
    // 0.75 is 11.25, which rounds up to 12.
    int damage = CeilToInt(attackRate * power * clsTo->GetDeffenceRate(clsFrom, skill));
    if (clsTo->CheckAttackChancel(clsFrom, skill))
        return;
    damage = Soften(*clsTo, damage);
    // Set after Soften, so that shields and blessings do not shrink a killing stroke. The flat
    // bonus still goes on top.
    if (killing)
        damage = clsTo->m_clsRealStatus->m_nMaxHp;
    if (critical)
        clsTo->m_CriticalFlg = true;
    Wound(clsFrom, *clsTo, damage + FlatBonus(clsFrom));
}

int UnitData::NormalDamageCommonCulc(int nDamage, const Ref<UnitData>& /*from*/, const Ref<UnitData>& to)
{
    // Vitality comes off point for point and stops at zero: 12 against 20 gives 0.
    return std::max(nDamage - to->m_clsRealStatus->m_nVit, 0);
}
