/*
 * Runs the effects that give something and take a price for it, through the Tick that
 * BuffData::Execute builds. Several collect on the run that brings the count to zero; RunsOut
 * tests for that and also does the counting, so it may be called only once a run. Tyrfing is
 * settled later, in EndsInDeath, once BuffData::Delete has taken it off the list.
 */
#include "actions/card_data.h"
#include "core/player_data.h"
#include "core/status.h"
#include "engine/base/numbers.h"
#include "play/game_disp.h"
#include "units/buff_data.h"
#include "units/buffs/behaviours.h"
#include "units/unit_data.h"

#include <fmt/format.h>

namespace buffs {
namespace {

constexpr int kSoulGrowth = 30;
constexpr int kCardsOwed = 3;
constexpr int kHpPerMissingCard = 10;

// Counts down; true when that was the last turn.
bool RunsOut(const Tick& tick)
{
    tick.effect.CountDown();
    return tick.effect.m_nEnd == 0;
}

} // namespace

int Countdown(const Tick& tick)
{
    // RunsOut stands first so that the count falls whatever the effect's name.
    if (RunsOut(tick) && tick.effect.m_strName == "異能の顕現") {
        tick.stats.m_nNowStamina = 1;
        tick.stats.m_nNowHp = 1;
        GameMain::View()->m_MoveCount = 0; // so that hunger does not take that last point at once
        tick.Report("スタミナが1に、HPが1になった", GameMain::DANGER);
    }
    return 0;
}

// Covers brings this here on turns and on kills. A turn costs 5 percent of max HP, 7 at 130, while
// a kill costs nothing and sets the count to 2.
int Dainsleif(const Tick& tick)
{
    if (tick.timing == BuffData::C_TMG_KILL) {
        tick.effect.m_nEnd = 2;
    } else {
        GameMain::SetMessageLog("邪剣の力が体を蝕む");
        tick.Hurt(CeilToInt(static_cast<float>(tick.stats.m_nMaxHp * 0.05)));
    }
    return 0;
}

// Its price is taken when it is removed.
int Tyrfing(const Tick& tick)
{
    if (tick.timing == BuffData::C_TMG_ATTACK)
        tick.effect.CountDown();
    return 0;
}

int DragonHeart(const Tick& tick)
{
    tick.Heal(CeilToInt(tick.stats.m_nMaxHp * 0.2f));
    if (RunsOut(tick)) {
        tick.stats.m_nNowStamina = 0;
        tick.Report("スタミナが0になった", GameMain::DANGER);
    }
    return 0;
}

int DemonSoul(const Tick& tick)
{
    Status& boost = *tick.effect.m_clsStatus;
    // The effect's own status grows, not the owner's. The log below quotes Str for both, which
    // holds while the two started equal.
    boost.m_nStr += kSoulGrowth;
    boost.m_nInt += kSoulGrowth;
    if (RunsOut(tick)) {
        tick.stats.m_nNowHp = 1;
        tick.Report("HPが1になった", GameMain::DANGER);
    } else {
        GameMain::SetMessageLog(fmt::format("{}は{}によるSTRとINTの上昇量が{}%になった", tick.owner->GetName_Color(),
                                            tick.effect.GetName_Color(), boost.m_nStr));
    }
    return 0;
}

int FinalForm(const Tick& tick)
{
    // Neither StoppedByBarrier nor Resists knows C_DIV_DONT_MOVE, so no barrier or resistance
    // averts this price.
    if (RunsOut(tick))
        tick.owner->SetBuff(nullptr, "行動不能", BuffData::C_DIV_DONT_MOVE, nullptr, 5, BuffData::C_IMG_DONTMOVE);
    return 0;
}

int Contract(const Tick& tick)
{
    if (!RunsOut(tick))
        return 0;

    PlayerData& player = *GameMain::m_PlayerData;
    int owed = kCardsOwed;
    // With one card in hand, that card goes, owed stops at 2 and the lines below take 20 HP. Index
    // 0 is read each time because RemoveAt moves the rest up.
    for (; owed > 0 && !player.m_HandArray.Empty(); --owed) {
        const int card = player.m_HandArray[0];
        GameMain::SetMessageLog(CardData::GetFromMaster(card)->GetName_Color() + "を手札から墓地に送りました");
        player.m_GraveyardArray.Add(card);
        player.m_HandArray.RemoveAt(0);
    }
    if (owed > 0) {
        tick.stats.m_nNowHp -= owed * kHpPerMissingCard;
        tick.Report(GameMain::SetColor_Damage(owed * kHpPerMissingCard) + "ダメージを受けた", GameMain::DANGER);
    }
    return 0;
}

} // namespace buffs
