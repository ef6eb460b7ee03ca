// The skills that work on the cards. They act on the player's, whoever uses them.
#include "actions/cards/deck.h"
#include "actions/skills/effects.h"
#include "actions/skills/steps.h"
#include "core/game_main.h"
#include "core/player_data.h"

namespace {

// Into a full hand, it pushes out the card held longest.
void TakeIntoHand(int cardId)
{
    List<int>& hand = GameMain::m_PlayerData->m_HandArray;
    hand.Add(cardId);
    if (hand.Count() > cards::kHandLimit) {
        GameMain::SetMessageLog(cards::ColoredName(hand[0]) + "を手札の枚数が上限を超えたため墓地に送りました");
        cards::Discard(0);
    }
}

} // namespace

void skills::DrawCard(const SkillUse&)
{
    for (const int cardId : GameMain::m_PlayerData->DrawCard(1))
        TakeIntoHand(cardId);
    GameMain::PlayerUnit()->SetRealStatus();
}

void skills::DiscardHand(const SkillUse&)
{
    cards::DiscardHand();
    GameMain::PlayerUnit()->SetRealStatus();
}

void skills::DrawTrump(const SkillUse& use)
{
    PlayerData& player = *GameMain::m_PlayerData;
    const int trump = player.m_SpecialCard;
    if (!player.m_NowDeckArray.Remove(trump)) {
        GameMain::SetMessageLog(cards::ColoredName(trump) + "がデッキにありませんでした");
        return;
    }
    TakeIntoHand(trump);
    GameMain::SetMessageLog("切り札の" + cards::ColoredName(trump) + "をドローした");
    player.m_PlayerUnit->SetRealStatus();
    SkillData::SetEffect(use.from->m_clsPos, 15, 5, 1, 5);
}
