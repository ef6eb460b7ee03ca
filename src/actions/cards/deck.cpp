/*
 * Moves card ids between deck, hand and graveyard, and answers questions about the wait cards in
 * hand. Index 0 is the top of the deck and the oldest card in the hand, and new cards go to the
 * end. Drawing only takes a card off the deck; the caller must put the returned id somewhere, or
 * it is lost.
 */
#include "actions/cards/deck.h"

#include "actions/card_data.h"
#include "core/game_main.h"
#include "core/player_data.h"

namespace {

// Reads the master rows in place: every blow asks about the hand several times.
bool IsWaitCard(int cardId, int kind)
{
    // GetFromMaster would clone the card and its status on each call.
    const Ref<CardData> row =
        GameMain::m_CardMaster.FindIf([=](const Ref<CardData>& card) { return card->m_nCardIdCard == cardId; });
    // The type is tested too, because on other cards the extra value is an amount that may equal a
    // wait kind.
    return row && row->m_nCardType == CardData::C_TYPE_WAIT && row->m_nExtraValue == kind;
}

} // namespace

List<int> PlayerData::DeckShuffle(const List<int>& target)
{
    // Works on a copy, so the caller's list stays as it was and the result must be assigned.
    List<int> rest = target;
    List<int> shuffled;
    while (!rest.Empty()) {
        const int index = GameMain::rnd.Next(0, rest.Count());
        shuffled.Add(rest[index]);
        rest.RemoveAt(index);
    }
    return shuffled;
}

List<int> PlayerData::DrawCard(int nNum)
{
    List<int> drawn;
    while (drawn.Count() < nNum && !m_NowDeckArray.Empty())
        drawn.Add(DrawCard());
    return drawn;
}

int PlayerData::DrawCard()
{
    // Callers that may meet an empty deck must check first, since -1 is no card to look up.
    if (m_NowDeckArray.Empty())
        return -1;
    const int cardId = m_NowDeckArray[0];
    m_NowDeckArray.RemoveAt(0);
    GameMain::SetMessageLog(cards::ColoredName(cardId) + "をドローしました");
    return cardId;
}

int PlayerData::ChecHandWaitCard(int nExtraIndex)
{
    return GameMain::m_PlayerData->m_HandArray.IndexIf([=](int cardId) { return IsWaitCard(cardId, nExtraIndex); });
}

int PlayerData::ChecHandWaitCard_Num(int nExtraIndex)
{
    return GameMain::m_PlayerData->m_HandArray.CountIf([=](int cardId) { return IsWaitCard(cardId, nExtraIndex); });
}

int PlayerData::AddCardUseCount(const CardData& cd)
{
    const int uses = m_CardUseCnt->GetOr(cd.m_nCardIdCard, 0) + 1;
    m_CardUseCnt->Set(cd.m_nCardIdCard, uses);
    return uses;
}

void PlayerData::RemoveCardUseCount(const CardData& cd)
{
    m_CardUseCnt->Remove(cd.m_nCardIdCard);
}

std::string cards::ColoredName(int cardId)
{
    return CardData::GetFromMaster(cardId)->GetName_Color();
}

void cards::Discard(int handIndex)
{
    PlayerData& player = *GameMain::m_PlayerData;
    player.m_GraveyardArray.Add(player.m_HandArray[handIndex]);
    player.m_HandArray.RemoveAt(handIndex);
}

int cards::DiscardHand()
{
    const List<int>& hand = GameMain::m_PlayerData->m_HandArray;
    // Counted beforehand, because hand is a reference and shrinks with each Discard.
    const int count = hand.Count();
    while (!hand.Empty()) {
        GameMain::SetMessageLog(ColoredName(hand[0]) + "を手札から墓地に送りました");
        Discard(0);
    }
    return count;
}
