#pragma once

#include <string>

// Moves between the player's deck, hand and graveyard.
namespace cards {

constexpr int kHandLimit = 5;

std::string ColoredName(int cardId);

// Sends the card at this hand position to the graveyard, without a log line.
void Discard(int handIndex);
// Returns how many cards that was.
int DiscardHand();

} // namespace cards
