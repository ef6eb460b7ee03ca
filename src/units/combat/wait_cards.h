#pragma once

#include <string>

// Cards that wait in the player's hand until their moment in a fight. A kind is a CardData::C_WAIT_*.
namespace wait_cards {

bool Held(int kind);
// Sends the first card of this kind to the graveyard; false when the hand has none.
bool Spend(int kind);

struct Use {
    std::string cardName;
    int number; // in this run, from 1
};
// Counts a use of a card that is held, and spends it with its last.
Use CountUse(int kind, int uses);

} // namespace wait_cards
