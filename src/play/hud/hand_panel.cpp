/*
 * Matches the row of card buttons to the saved hand every frame: it adds or drops buttons at the
 * end, then gives each its position and card id. The buttons hold no state of the hand that this
 * pass does not rewrite.
 */
#include "play/hud/hand_panel.h"

#include "actions/card_data.h"
#include "core/game_main.h"
#include "core/option_data.h"
#include "core/player_data.h"
#include "engine/scene/registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "play/game_button.h"

namespace {

const auto registered = Register<HandPanel>("HandPanel")
                            .Field("m_NumText", &HandPanel::m_NumText)
                            .Field("m_HandPanel", &HandPanel::m_HandPanel);

Handle<Image> Face(const Handle<Object>& button)
{
    return button->Find("Image")->Get<Image>();
}

} // namespace

void HandPanel::Update()
{
    const PlayerData& save = *GameMain::m_PlayerData;
    const List<int>& hand = save.m_HandArray;
    // Cards drawn in the same frame get delays of 1, 2, 3 and so on, so they slide in one after
    // another.
    for (int delay = 1; m_ButtonArray.Count() < hand.Count(); ++delay)
        AddButton(delay);
    while (m_ButtonArray.Count() > hand.Count()) {
        Destroy(m_ButtonArray.Last());
        m_ButtonArray.Resize(m_ButtonArray.Count() - 1);
    }

    for (int i = 0; i < hand.Count(); ++i) {
        GameButton& button = *m_ButtonArray[i]->Get<GameButton>();
        button.m_CardNo = i;
        // The exchange stores the new id and yields the old one, so the sprite is set only when
        // the card changes. The second test covers a new button whose default id of 0 happens to
        // match.
        if (std::exchange(button.m_CardId, hand[i]) != hand[i] || !Face(m_ButtonArray[i])->GetSprite())
            Face(m_ButtonArray[i])->SetSprite(CardData::GetFromMaster(hand[i])->GetSprite());
    }
    m_NumText->SetText("残；" + std::to_string(save.m_NowDeckArray.Count()));
}

void HandPanel::AddButton(int delay)
{
    m_ButtonArray.Add(Instantiate("Prefab/DCardButton", m_HandPanel, "DCardButton"));
    m_ButtonArray.Last()->Get<GameButton>()->m_Derey = delay;
    // Sets the opacity from the options on the whole row, which includes the new button.
    for (const Handle<Object>& button : m_ButtonArray)
        Face(button)->SetAlpha(GameMain::m_OptionData->m_UI_Card->m_FrontAlpha);
}
