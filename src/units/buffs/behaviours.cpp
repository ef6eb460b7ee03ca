/*
 * Turns the kind of a status effect into the function that runs it, and gives those functions
 * their common tools. Execute bundles the effect, its owner, the owner's stats and the timing into
 * a Tick, picks a behaviour by m_nDiv and returns its result. It does not ask whether the timing
 * suits the effect; BuffData::ExecuteBuff does that first.
 */
#include "units/buffs/behaviours.h"

#include "core/status.h"
#include "units/buff_data.h"
#include "units/unit_data.h"

int BuffData::Execute(int nTiming)
{
    // The owner must still be alive here: m_Unit is dereferenced at once, and the locked Ref then
    // holds it for the run.
    const buffs::Tick tick{*this, m_Unit.Lock(), *m_Unit->m_clsRealStatus, nTiming};
    switch (m_nDiv) {
    case C_DIV_POISON:
    case C_DIV_BROOD:
    case C_DIV_BURNING: return buffs::Poison(tick);
    case C_DIV_PARALYZE:
    case C_DIV_STUN:
    case C_DIV_DONT_MOVE: return buffs::Immobilise(tick);
    case C_DIV_CONFUSE: return buffs::Confuse(tick);
    case C_DIV_NOTMOVE:
    case C_DIV_ICE: return buffs::HoldFeet(tick);
    case C_DIV_SLEEP: return buffs::Sleep(tick);
    case C_DIV_SLOW:
    case C_DIV_QUICK: return buffs::EveryOtherTurn(tick);

    case C_DIV_UPCNT_ADD:
    case C_DIV_DOWNCNT_ADD:
    case C_DIV_BARRIER:
    case C_DIV_DOUBLE_DAMAGE:
    case C_DIV_BUFF_BARRIER: return buffs::Fire(tick);
    case C_DIV_ROCKON: return buffs::LockOn(tick);
    case C_DIV_REGENE: return buffs::Regenerate(tick);
    case C_DIV_FLY_LONG: return buffs::Fly(tick);
    case C_DIV_UTSUSEMI: return buffs::EmptyShell(tick);
    case C_DIV_PET_CONNECT: return buffs::PetLink(tick);
    case C_DIV_ENSOU_HEAL: return buffs::HealingTune(tick);
    case C_DIV_ENSOU_PLAYER:
    case C_DIV_ENSOU_PLAYER_STAMINA: return buffs::PayUpkeep(tick);
    case C_DIV_KASHO_POPS:
    case C_DIV_KASHO_KOMORI:
    case C_DIV_KASHO_RAP:
    case C_DIV_KASHO_DEATHMETAL: return nTiming == C_TMG_TURN ? buffs::PayUpkeep(tick) : 0;

    case C_DIV_MOVE_BUFF:
    case C_DIV_REMOVE:
    case C_DIV_13_DEATH: return buffs::Countdown(tick);
    case C_DIV_DAINSLEIF: return buffs::Dainsleif(tick);
    case C_DIV_TYRFING: return buffs::Tyrfing(tick);
    case C_DIV_DRAGON_HEART: return buffs::DragonHeart(tick);
    case C_DIV_DEAMON_SOUL: return buffs::DemonSoul(tick);
    case C_DIV_FINAL_FORM: return buffs::FinalForm(tick);
    case C_DIV_KEIYAKU_CARD: return buffs::Contract(tick);

    // These last until whoever makes use of them ends them.
    case C_DIV_BLADE_DANCE:
    case C_DIV_SHINKYAKU:
    case C_DIV_EXPUP_CNT:
    case C_DIV_FORM_CHANGE:
    case C_DIV_FORM_DORAGON:
    case C_DIV_ENSOU_STATUS:
    case C_DIV_PET_RUN:
    case C_DIV_TAIMATSU: return 0;

    // The rest act by being there, and merely wear off.
    default:
        // A kind outside IsKind's ranges keeps its count, so nothing here wears it off.
        if (IsKind(m_nDiv))
            CountDown();
        return 0;
    }
}

namespace buffs {

void Tick::Report(const std::string& outcome, GameMain::LOG_TYPE type) const
{
    GameMain::SetMessageLog(owner->GetName_Color() + "は" + effect.GetName_Color() + "により" + outcome, type);
}

void Tick::Hurt(int amount) const
{
    stats.m_nNowHp -= amount;
    Report(GameMain::SetColor_Damage(amount) + "のダメージを受けた");
}

// The log quotes the amount passed in, whatever AddData makes of it.
void Tick::Heal(int amount) const
{
    stats.AddData(Status::C_SET_DAT_NHP, amount);
    Report("HPが" + GameMain::SetColor_Heal(amount) + "回復した");
}

// Delete sweeps the owner's spent effects, not only this one. It also drops the list's Ref, so
// code that touches the effect afterwards relies on another holder, such as the loop copy in
// UnitData::ExecuteBuff.
void Tick::End() const
{
    effect.m_nEnd = 0;
    BuffData::Delete(owner);
}

} // namespace buffs
