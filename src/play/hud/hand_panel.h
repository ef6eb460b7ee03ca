#pragma once

#include "engine/base/list.h"
#include "engine/scene/component.h"

class Text;

// The strip of the cards in the player's hand, with the number left in the deck.
class HandPanel : public Component {
public:
    void Update() override;

    Handle<Text> m_NumText;
    Handle<Object> m_HandPanel;
    List<Handle<Object>> m_ButtonArray; // in hand order

private:
    void AddButton(int delay);
};
