/*
 * Looks up waiting cards by kind in the player's hand, and moves them to the graveyard at once or
 * after a number of uses.
 */
#include "units/combat/wait_cards.h"

#include "actions/card_data.h"
#include "core/game_main.h"
#include "core/player_data.h"

namespace wait_cards {

bool Held(int kind)
{
    return PlayerData::ChecHandWaitCard(kind) != -1;
}

bool Spend(int kind)
{
    const int place = PlayerData::ChecHandWaitCard(kind);
    if (place == -1)
        return false;
    PlayerData& player = *GameMain::m_PlayerData;
    // Copied before the removal, after which `place` no longer points at this card.
    player.m_GraveyardArray.Add(player.m_HandArray[place]);
    player.m_HandArray.RemoveAt(place);
    return true;
}

Use CountUse(int kind, int uses)
{
    PlayerData& player = *GameMain::m_PlayerData;
    const Ref<CardData> card = CardData::GetFromMaster(player.m_HandArray[PlayerData::ChecHandWaitCard(kind)]);
    const int number = player.AddCardUseCount(*card);
    // With `uses` at 3, numbers 1 and 2 leave the card in the hand.
    if (number >= uses) {
        player.RemoveCardUseCount(*card);
        Spend(kind);
    }
    return {card->m_strName, number};
}

} // namespace wait_cards
