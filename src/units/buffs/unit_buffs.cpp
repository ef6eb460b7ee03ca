// How a unit gains, runs and loses its status effects.

#include "actions/card_data.h"
#include "core/equipe_type_data.h"
#include "core/game_main.h"
#include "core/status.h"
#include "engine/base/numbers.h"
#include "engine/scene/object.h"
#include "units/buff_data.h"
#include "units/combat/wait_cards.h"
#include "units/equipment.h"
#include "units/unit_data.h"

namespace {

// In percent: two slots give a chance of 40.
constexpr int kResistancePerSlot = 20;
// Lifts Poison's share of max HP from 2 to 5 percent.
constexpr int kDeadlyPoisonPower = 3;

// Kinds left out here, such as C_DIV_SLEEP and C_DIV_DONT_MOVE, go past the barrier without using
// it up.
bool StoppedByBarrier(int kind)
{
    static const List<int> kHarmful{BuffData::C_DIV_POISON,  BuffData::C_DIV_PARALYZE,     BuffData::C_DIV_CONFUSE,
                                    BuffData::C_DIV_NOTMOVE, BuffData::C_DIV_DOWNTURN_ADD, BuffData::C_DIV_DOWNCNT_ADD,
                                    BuffData::C_DIV_STUN,    BuffData::C_DIV_UPTURN_MLP,   BuffData::C_DIV_BROOD,
                                    BuffData::C_DIV_BURNING, BuffData::C_DIV_ICE,          BuffData::C_DIV_SLOW};
    return kHarmful.Contains(kind);
}

// Full immunity is looked up first and needs no roll. Only poison, paralysis and confusion map to
// a trait, so for other kinds this is false.
bool Resists(const UnitData& unit, int kind)
{
    if (const int immunity = BuffData::BuffToType(kind); immunity != -1 && unit.HasTrait(immunity))
        return true;
    const int resistance = BuffData::BuffToLittleType(kind);
    if (resistance == -1 || !unit.HasTrait(resistance))
        return false;
    // The trait only says that there is some resistance; its strength is the number of equipment
    // slots that name it, with the trait's number stored as text.
    const int slots = equipment::TraitSlots(unit).CountIf([&](const Ref<EquipeTypeData>& trait) {
        return trait->m_nTypeEffect == EquipeTypeData::C_TYPE_ADD &&
               trait->m_strExtraValue == std::to_string(resistance);
    });
    return GameMain::Roll(kResistancePerSlot * slots);
}

void StrengthenPoison(BuffData& poison, const UnitData& poisoner, const UnitData& victim)
{
    // An immune victim can still be poisoned through C_TYP_MOUDOKU, but does not get the deadly
    // strength here.
    if (poisoner.HasTrait(Status::C_TYP_DEAD_POISON) && !victim.HasTrait(Status::C_TYP_NOT_POISON))
        poison.m_PowerUp = kDeadlyPoisonPower;
    // The first bite comes at once and uses up one of the count. The power is set above it, so
    // that this bite has it too.
    if (poisoner.IsPlayer() && wait_cards::Held(CardData::C_WAIT_SPEED_POISON))
        poison.ExecuteBuff(BuffData::C_TMG_TURN);
}

// The burst is a hit, and may poison again: that poison must not burst in turn.
bool PoisonBursts(const UnitData& poisoner, const UnitData& victim)
{
    return poisoner.HasTrait(Status::C_TYP_DOUBLE_POISON) && !poisoner.HasTrait(Status::C_TYP_TEMP_DOUBLE_POISON) &&
           !victim.HasTrait(Status::C_TYP_NOT_POISON);
}

void BurstPoison(const Ref<UnitData>& poisoner, const Ref<UnitData>& victim)
{
    // PoisonBursts looks for this mark, so it must be on before the hit and off after it, or later
    // poisonings would not burst.
    poisoner->m_clsRealStatus->AddTypeList(Status::C_TYP_TEMP_DOUBLE_POISON);
    UnitData::AtackCalc(poisoner, victim, 0, nullptr);
    victim->StartDamageMotion();
    poisoner->m_clsRealStatus->RemoveTypeList(Status::C_TYP_TEMP_DOUBLE_POISON);
}

void CollectSwordsDue(UnitData& wielder, const BuffData& sword)
{
    GameMain::SetMessageLog("三度の願いを叶えた剣の呪いが体を蝕む");
    const int damage = CeilToInt(static_cast<float>(0.9 * wielder.m_clsRealStatus->m_nMaxHp));
    wielder.m_clsRealStatus->m_nNowHp -= damage;
    GameMain::SetMessageLog(wielder.GetName_Color() + "は" + sword.GetName_Color() + "により" +
                            GameMain::SetColor_Damage(damage) + "のダメージを受けた");
}

// The effect has left the list already. True when its end is its owner's.
bool EndsInDeath(UnitData& owner, const BuffData& effect)
{
    const std::string name = owner.GetName_Color();
    if (effect.m_nDiv == BuffData::C_DIV_TYRFING)
        CollectSwordsDue(owner, effect);
    if (effect.m_nDiv == BuffData::C_DIV_13_DEATH) {
        if (!owner.HasTrait(Status::C_TYP_NOT_KILLING)) {
            GameMain::SetMessageLog(name + "は" + effect.GetName_Color() + "が発動した");
            return true;
        }
        GameMain::SetMessageLog(name + "に" + effect.GetName_Color() + "は効果がなかった");
    }

    // Fleet foot comes and goes with every step, and would flood the log.
    if (effect.m_strName != "韋駄天")
        GameMain::SetMessageLog(name + "は" + effect.GetName_Color() + "の効果がなくなった");
    // The effect is off the list by now, so the rebuilt stats no longer count it.
    owner.SetRealStatus();
    if (effect.m_strName != "全力指示")
        return false;
    GameMain::SetMessageLog(name + "は力を出し切った");
    return true;
}

} // namespace

// Gives the unit an effect or renews the one it has. The barrier is asked before resistance, so it
// is spent even on an effect the unit would have resisted. A null from means that no unit caused
// the effect, and the poison traits are then left out.
void UnitData::SetBuff(Ref<UnitData> from, std::string_view strName, int nDiv, Ref<Status> status, int end,
                       int imageIndex)
{
    if (!GameMain::m_GameDispObject || !IsOnFloor())
        return;
    const Ref<UnitData> self = Self();
    if (CheckBuff(BuffData::C_DIV_BUFF_BARRIER) && StoppedByBarrier(nDiv)) {
        ExecuteBuff(BuffData::C_TMG_BUFF_SET);
        return;
    }

    const std::string effectName = GameMain::SetColor(strName, BuffData::C_NAME_COLOR);
    const bool poisoning = from && nDiv == BuffData::C_DIV_POISON;
    // Skips Resists as a whole, full immunity included.
    const bool pierces = poisoning && from->HasTrait(Status::C_TYP_MOUDOKU);
    if (!pierces && Resists(*this, nDiv)) {
        GameMain::SetMessageLog(GetName_Color() + "に" + effectName + "は効果がなかった");
        return;
    }

    // Kind and name must both match, so two effects of one kind with different names run side by
    // side.
    const Ref<BuffData> running = m_clsRealStatus->m_arrBuffer.FindIf(
        [&](const Ref<BuffData>& effect) { return effect->m_nDiv == nDiv && effect->m_strName == strName; });
    if (!running) {
        const auto effect = MakeRef<BuffData>(strName, nDiv, status, end, imageIndex, self, true);
        if (poisoning)
            StrengthenPoison(*effect, *from, *this);
        m_clsRealStatus->m_arrBuffer.Add(effect);
        SetRealStatus();
    } else if (poisoning && PoisonBursts(*from, *this)) {
        // The burst takes the place of a renewal: the running poison keeps its count.
        BurstPoison(from, self);
    } else if (nDiv != BuffData::C_DIV_SLOW) {
        // The new count replaces the old, even a longer one: 5 left and 3 given makes 3. Slow is
        // the exception and keeps its count, with nothing logged.
        running->m_nEnd = end;
        GameMain::SetMessageLog(GetName_Color() + "は" + effectName + "の状態になった");
    }
}

int UnitData::ExecuteBuff(int nTiming)
{
    // Keeps the unit alive if an effect or Delete brings its death.
    const Ref<UnitData> self = Self();
    int result = 0;
    // Copied by value so that an effect that ends itself through Tick::End outlives its own run.
    for (Ref<BuffData> effect : m_clsRealStatus->m_arrBuffer)
        if (const int own = effect->ExecuteBuff(nTiming); own < 0)
            result = own;
    // Spent effects go only after the whole list has been walked. If several gave a negative
    // result, the last one is returned.
    BuffData::Delete(self);
    return result;
}

void BuffData::Delete(Ref<UnitData> ud)
{
    List<Ref<BuffData>>& effects = ud->m_clsRealStatus->m_arrBuffer;
    while (const Ref<BuffData> spent =
               effects.FindIf([](const Ref<BuffData>& effect) { return effect->m_nEnd == 0; })) {
        // Off the list first: a player who is revived must not die of it again.
        effects.Remove(spent);
        if (EndsInDeath(*ud, *spent)) {
            ud->DeathProc();
            // Death stops the sweep, so other spent effects stay listed until the next Delete.
            return;
        }
    }
}

void UnitData::EndBuff(int nDiv)
{
    // Takes only the first effect of the kind, and it ends with all its consequences: ending
    // C_DIV_13_DEATH this way leads to DeathProc for an owner without the immunity.
    if (const Ref<BuffData> effect = GetBuffData(nDiv)) {
        effect->m_nEnd = 0;
        BuffData::Delete(Self());
    }
}

bool UnitData::CheckBuff(int nDiv) const
{
    return m_clsRealStatus->CheckBuffList(nDiv);
}

bool UnitData::CheckBuff(std::string_view strName) const
{
    return m_clsRealStatus->CheckBuffList(strName);
}

Ref<BuffData> UnitData::GetBuffData(int nDiv) const
{
    return m_clsRealStatus->m_arrBuffer.FindIf([nDiv](const Ref<BuffData>& effect) { return effect->m_nDiv == nDiv; });
}

bool UnitData::IsSinging() const
{
    return CheckBuff(BuffData::C_DIV_KASHO_POPS) || CheckBuff(BuffData::C_DIV_KASHO_KOMORI) ||
           CheckBuff(BuffData::C_DIV_KASHO_RAP) || CheckBuff(BuffData::C_DIV_KASHO_DEATHMETAL);
}

bool UnitData::SingsAlong() const
{
    // HealingTune heals twice as much while this holds for the player.
    return IsSinging() && HasTrait(Status::C_TYP_HIKIGATARI);
}
