/*
 * Takes the price of a card before its effect runs. PayCost picks the cost by number and works
 * straight on the player's hand, deck, allies or stats. An empty result means refused; the two
 * costs that can refuse check first, so nothing has been taken by then. A result of 0 still means
 * paid, so callers must test for a value and not for zero.
 */
#include "actions/cards/card_costs.h"

#include "actions/card_data.h"
#include "actions/cards/deck.h"
#include "core/game_main.h"
#include "core/player_data.h"
#include "core/status.h"
#include "floor/map_data.h"
#include "units/friend_data.h"
#include "units/unit_data.h"

namespace {

constexpr int kSacrifices = 4;
constexpr int kDeckCost = 3;
constexpr int kLongestMarch = 5;

std::optional<int> Sacrifice()
{
    const auto isCardAlly = [](const Ref<FriendData>& ally) { return ally->m_CardFlg; };
    const List<Ref<FriendData>>& allies = GameMain::Map()->m_FriendArray;
    if (allies.CountIf(isCardAlly) < kSacrifices) {
        GameMain::SetMessageLog("発動のために必要な生贄が不足しています");
        return std::nullopt;
    }
    // Sought anew each time: one that explodes may take the next with it.
    for (int i = 0; i < kSacrifices && allies.Any(isCardAlly); ++i) {
        // The search starts over from the first card ally, so the loop relies on DeathProc taking
        // the dead one off the list.
        const Ref<UnitData> victim = allies.FindIf(isCardAlly)->m_FriendUnit;
        GameMain::SetMessageLog(victim->GetName_Color() + "を生贄にしました");
        victim->DeathProc();
    }
    return 0;
}

std::optional<int> MillDeck(PlayerData& player)
{
    // The whole price is checked up front: with 2 cards left, none is sent away.
    if (player.m_NowDeckArray.Count() < kDeckCost) {
        GameMain::SetMessageLog("デッキに発動のために必要なカードが不足しています");
        return std::nullopt;
    }
    for (int i = 0; i < kDeckCost; ++i) {
        const int top = player.m_NowDeckArray[0];
        GameMain::SetMessageLog(cards::ColoredName(top) + "をデッキから墓地に送りました");
        player.m_GraveyardArray.Add(top);
        player.m_NowDeckArray.RemoveAt(0);
    }
    return 0;
}

// Draws for as long as summons come up. The first other card is kept.
int MillSummons(PlayerData& player)
{
    // The card that ends the run is not counted. Summon, summon, attack gives 2 with the attack
    // card in hand; five summons give 5 and keep nothing. An empty deck gives 0, which still
    // counts as paid.
    int milled = 0;
    for (; milled < kLongestMarch && !player.m_NowDeckArray.Empty(); ++milled) {
        const int cardId = player.DrawCard();
        if (CardData::GetFromMaster(cardId)->m_nCardType != CardData::C_TYPE_SUMMON) {
            player.m_HandArray.Add(cardId);
            break;
        }
        player.m_GraveyardArray.Add(cardId);
    }
    return milled;
}

} // namespace

std::optional<int> cards::PayCost(int payNo)
{
    PlayerData& player = *GameMain::m_PlayerData;
    switch (payNo) {
    case CardData::C_PAY_HAND: return DiscardHand();
    case CardData::C_PAY_SACRIFICE: return Sacrifice();
    case CardData::C_PAY_DECK: return MillDeck(player);
    case CardData::C_PAY_BERSERKER: return MillSummons(player);
    case CardData::C_PAY_STAMINA: player.m_PlayerUnit->m_clsRealStatus->m_nNowStamina = 0; return 0;
    // Paid whatever the current HP is, and it leaves 1.
    case CardData::C_PAY_HP: player.m_PlayerUnit->m_clsRealStatus->m_nNowHp = 1; return 0;
    default: return 0;
    }
}
