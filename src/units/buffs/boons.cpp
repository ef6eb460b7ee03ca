/*
 * Runs the effects that help their bearer, along with what they use up: a count, an item or
 * stamina. Some end themselves through Tick::End when the stamina runs short or the player's tune
 * has stopped. The pet link spans several units: its effect lists the partners in
 * m_ConnectUnitArray, and PetLink chooses by timing whether to charge the player, pass damage on
 * or release the partners.
 */
#include "actions/item_data.h"
#include "core/player_data.h"
#include "core/status.h"
#include "engine/base/numbers.h"
#include "units/buff_data.h"
#include "units/buffs/behaviours.h"
#include "units/unit_data.h"

namespace buffs {
namespace {

// Those that have died or let go since the link was made are no longer part of it.
bool IsStillLinked(const Ref<UnitData>& unit)
{
    return unit && unit->CheckBuff(BuffData::C_DIV_PET_CONNECT);
}

void ReleaseLinked(const BuffData& link)
{
    for (const Weak<UnitData>& linked : link.m_ConnectUnitArray)
        if (linked)
            linked->EndBuff(BuffData::C_DIV_PET_CONNECT);
}

void ShareDamage(const BuffData& link, int damage)
{
    for (const Weak<UnitData>& linked : link.m_ConnectUnitArray) {
        const Ref<UnitData> unit = linked.Lock();
        if (!IsStillLinked(unit))
            continue;
        // HP is taken directly, so the partner's damage list, motion and death have to be seen to
        // here as well.
        unit->m_clsRealStatus->m_nNowHp -= damage;
        unit->m_DamageArray.Add(damage);
        unit->ReserveDamageMotion();
        if (unit->m_clsRealStatus->m_nNowHp < 1)
            unit->DeathProc();
    }
}

void KeepLinkUp(const Tick& tick)
{
    // Pays down to zero: with 1 stamina left the link holds this turn, and ends on the next unless
    // some comes back.
    if (tick.stats.m_nNowStamina >= 1) {
        --tick.stats.m_nNowStamina;
        return;
    }
    GameMain::SetMessageLog("スタミナが切れたため" + tick.effect.GetName_Color() + "を維持できない");
    ReleaseLinked(tick.effect);
    tick.End();
}

} // namespace

int Fire(const Tick& tick)
{
    tick.effect.CountDown();
    GameMain::SetMessageLog(tick.effect.GetName_Color() + "が発動した");
    return 0;
}

int LockOn(const Tick& tick)
{
    Fire(tick);
    // UnitData::ExecuteBuff passes on only negative results, so this 1 reaches just a caller that
    // runs the effect itself.
    return 1;
}

int Regenerate(const Tick& tick)
{
    tick.effect.CountDown();
    tick.Heal(CeilToInt(tick.stats.m_nMaxHp * 0.1f));
    return BuffData::kBlocked;
}

int Fly(const Tick& tick)
{
    --tick.stats.m_nNowStamina;
    return 0;
}

// Here kBlocked means that the shell failed for want of an item, and 0 that one was spent.
int EmptyShell(const Tick& tick)
{
    List<Ref<ItemData>>& bag = GameMain::m_PlayerData->m_BagItemArray;
    if (bag.Empty()) {
        GameMain::SetMessageLog("持ち物が存在しないため" + tick.effect.GetName_Color() + "の効果が発動しなかった",
                                GameMain::DANGER);
        return BuffData::kBlocked;
    }
    const int place = GameMain::rnd.Next(0, bag.Count());
    GameMain::SetMessageLog(bag[place]->GetName_Color() + "を消費し敵の効果を無効化した");
    bag.RemoveAt(place);
    return 0;
}

int PetLink(const Tick& tick)
{
    const List<int>& pending = tick.owner->m_DamageArray;
    if (tick.timing == BuffData::C_TMG_TURN && tick.owner->IsPlayer())
        KeepLinkUp(tick);
    else if (tick.timing == BuffData::C_TMG_CONNECT && !pending.Empty())
        ShareDamage(tick.effect, pending.Last()); // the amounts before it have been shared already
    else if (tick.timing == BuffData::C_TMG_DEATH)
        ReleaseLinked(tick.effect);
    return 0;
}

int HealingTune(const Tick& tick)
{
    const Ref<UnitData> player = GameMain::PlayerUnit();
    if (player->CheckBuff(BuffData::C_DIV_ENSOU_PLAYER) || player->CheckBuff(BuffData::C_DIV_ENSOU_PLAYER_STAMINA))
        tick.Heal(tick.effect.m_clsStatus->m_nNowHp * (player->SingsAlong() ? 2 : 1));
    else
        tick.End();
    return 0;
}

int PayUpkeep(const Tick& tick)
{
    const int cost = tick.effect.m_clsStatus->m_nStaminaRate;
    // Strictly more is needed, so paying does not empty the bar: at a cost of 5, stamina 6 drops
    // to 1, while stamina 5 is kept and the effect ends.
    if (tick.stats.m_nNowStamina > cost) {
        tick.stats.m_nNowStamina -= cost;
    } else {
        GameMain::SetMessageLog("スタミナが足りないため" + tick.effect.GetName_Color() + "を維持できない");
        tick.End();
    }
    return 0;
}

} // namespace buffs
