#pragma once

#include "menus/widgets/list_tap.h"

// An entry of the deck page.
class CardButton : public ListTap {
public:
    void ButtonSelect() override;

    int m_nButtonId = 0; // the card's id
    int m_nSubInf = 0;   // MenuCharacter::kInDeck or kCandidate
};
