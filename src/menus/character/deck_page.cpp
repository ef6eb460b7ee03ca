/*
 * Shows the deck page and edits the player's deck from it. A tap on a card reaches
 * CardButton::ButtonSelect, which highlights the entry and stores the card's id in m_InfCardIndex;
 * the ExtraButton handlers then act on that id through the menu. Adding and releasing change the
 * deck first and then call DeckInitialize, because the entries are built from the deck and do not
 * follow it by themselves. UpdateDeck refreshes the counts and the card panel on each call, but
 * builds the two lists only while m_CreateCardButton is false.
 */
#include "actions/card_data.h"
#include "core/game_main.h"
#include "core/job.h"
#include "core/player_data.h"
#include "core/text_edit.h"
#include "engine/scene/registry.h"
#include "menus/character/card_button.h"
#include "menus/character/menu_character.h"
#include "menus/extra_button.h"
#include "menus/widgets/info_panel.h"

#include <fmt/core.h>

namespace {

// job_list.cpp registers ExtraButton too, with the handlers of the job page; a new handler goes
// with the page it serves.
const auto registered = Register<ExtraButton>("ExtraButton")
                            .Handler("AddCard", &ExtraButton::AddCard)
                            .Handler("ReleaseCard", &ExtraButton::ReleaseCard)
                            .Handler("AllReleaseCard", &ExtraButton::AllReleaseCard)
                            .Handler("SpecialCard", &ExtraButton::SpecialCard);
const auto registeredMenu = Register<MenuCharacter>("MenuCharacter")
                                .Handler("SkillReleaseAndCardRelease", &MenuCharacter::SkillReleaseAndCardRelease);
const auto registeredButton = Register<CardButton>("CardButton");

constexpr int kShowLimit = -1;

// Returns a reference, so sorting, adding and resizing through it change the player's own deck.
List<int>& Deck()
{
    return GameMain::m_PlayerData->m_BaseDeckArray;
}

int CopiesInDeck(int cardId)
{
    return Deck().CountIf([cardId](int id) { return id == cardId; });
}

int PositionOf(const MenuCharacter::Entries& list, int cardId)
{
    return list.IndexIf(
        [cardId](const Handle<Object>& entry) { return entry->Get<CardButton>()->m_nButtonId == cardId; });
}

// Returns the message to show when the card may not be added, or nullopt when it may. The order of
// the tests decides which message wins: a full deck is reported before a card that is at its own
// limit.
std::optional<MessageData> RefusalToAdd(int cardId)
{
    if (cardId <= 0)
        return MessageData(0, "カード未選択", "カードを選択してください");
    if (Deck().Count() >= GameMain::m_PlayerData->m_DeckMax)
        return MessageData(0, "デッキ上限超過", "デッキの上限を超えるためカードの追加を行えません");
    const Ref<CardData> card = CardData::GetFromMaster(cardId);
    // With m_nLimitNum at 3, a third copy is accepted and a fourth is refused. The test is skipped
    // for an empty deck.
    if (!Deck().Empty() && CopiesInDeck(cardId) >= card->m_nLimitNum)
        return MessageData(0, "カード上限超過",
                           fmt::format("デッキ内に{}は{}枚までしか入れれません", card->m_strName, card->m_nLimitNum));
    return std::nullopt;
}

// A null card blanks the whole panel, so nothing of the card shown before is left behind.
void ShowCard(Handle<Object> panel, const Ref<CardData>& card)
{
    TextEdit::SetGuiText(panel, "InfCardName", card ? card->m_strName : "");
    TextEdit::SetGuiText(panel, "InfCardDiv", card ? card->GetTypeName() : "");
    TextEdit::SetGuiText(panel, "InfCardComment", card ? card->GetComment() : "");
    TextEdit::SetGuiText(panel, "InfJobName", card ? Job::GetJobMasterData(card->m_nCardIdJob)->m_strName : "");
    info::SetPicture(panel, "InfCardImage", card ? card->GetSprite() : Sprite());
}

} // namespace

void MenuCharacter::UpdateDeck()
{
    // MenuCharacter::Update clears this flag when info::Reveal reports true, which has both lists
    // built again from the current deck and jobs.
    if (!m_CreateCardButton) {
        DeckInitialize();
        WaitCardInitialize();
        m_CreateCardButton = true;
    }
    const Handle<Object> page = m_objPage[C_SUB_PAGE_DEK];
    const PlayerData& player = *GameMain::m_PlayerData;
    TextEdit::SetGuiText(page, "DeckNowValue", std::to_string(Deck().Count()));
    TextEdit::SetGuiText(page, "DeckNowMax", std::to_string(player.m_DeckMax));
    TextEdit::SetGuiText(page, "SpecialCard", "切り札：" + CardData::GetFromMaster(player.m_SpecialCard)->m_strName);
    ShowCard(m_InfCard, CardData::GetFromMaster(m_InfCardIndex));
}

// Builds one entry for each different card, not for each copy. Sorting puts equal ids side by
// side, so the loop can step over all copies at once: a deck of 5, 2, 5 becomes 2, 5, 5 and gives
// an entry for 2 with one copy, then an entry for 5 with two, and first ends at 3.
void MenuCharacter::DeckInitialize()
{
    entries::Clear(m_DeckButtonArray);
    Deck().Sort();
    for (int first = 0; first < Deck().Count();) {
        const int copies = CopiesInDeck(Deck()[first]);
        CreateCardButton(Deck()[first], m_DeckCardPanel, "Deck", m_DeckButtonArray, kInDeck, copies);
        first += copies;
    }
}

// The candidates depend on the selectable jobs and not on the deck, which is why adding or
// releasing a card rebuilds the deck's entries alone.
void MenuCharacter::WaitCardInitialize()
{
    entries::Clear(m_CardButtonArray);
    for (const Ref<CardData>& card : GameMain::m_CardMaster)
        if (PlayerData::IsJobSelectable(card->m_nCardIdJob))
            CreateCardButton(card->m_nCardIdCard, m_WaitCardPanel, "Wait", m_CardButtonArray, kCandidate, kShowLimit);
}

void MenuCharacter::CreateCardButton(int nCardId, Handle<Object> objParent, std::string_view strHedString,
                                     Entries& arrList, int nDispDiv, int cardNum)
{
    if (!objParent)
        objParent = strHedString == "Deck" ? m_DeckCardPanel : m_WaitCardPanel;
    // The number in the name is the list's length before the entry joins it, so the first deck
    // entry is DeckCardButton_000.
    const Handle<Object> entry = entries::Add(arrList, "Prefab/Button/CardButton", objParent,
                                              fmt::format("{}CardButton_{:03}", strHedString, arrList.Count()));
    entry->Get<CardButton>()->m_nButtonId = nCardId;
    entry->Get<CardButton>()->m_nSubInf = nDispDiv;

    const Ref<CardData> card = CardData::GetFromMaster(nCardId);
    const std::string count =
        cardNum == kShowLimit ? fmt::format("制限： {}枚", card->m_nLimitNum) : fmt::format("× {}枚", cardNum);
    entries::Label(entry, "CardName", card->m_strName, card->GetSprite());
    TextEdit::SetGuiText(entry, "CardNum", count);
    TextEdit::SetGuiText(entry, "CardNum_Back", count);
    entries::Tint(entry, m_ColorOff);
}

// The same card can stand in both lists, so nDiv tells which entry was tapped. The other list is
// given -1, which is no position in it.
void MenuCharacter::CardButtonColor(int nIndex, int nDiv)
{
    const bool inDeck = nDiv == kInDeck;
    entries::Highlight(m_DeckButtonArray, inDeck ? PositionOf(m_DeckButtonArray, nIndex) : -1, m_ColorOff);
    entries::Highlight(m_CardButtonArray, inDeck ? -1 : PositionOf(m_CardButtonArray, nIndex), m_ColorOff);
}

// The deck is left alone when there is a refusal. The selection stays after a successful add, so
// pressing the button again tries to add another copy.
void MenuCharacter::AddCard()
{
    if (const std::optional<MessageData> refusal = RefusalToAdd(m_InfCardIndex))
        return refusal->DispMessage();
    Deck().Add(m_InfCardIndex);
    DeckInitialize();
}

void MenuCharacter::ReleaseCard()
{
    Deck().Remove(m_InfCardIndex);
    DeckInitialize();
}

void MenuCharacter::AllReleaseCard()
{
    Deck().Clear();
    DeckInitialize();
}

void MenuCharacter::SkillReleaseAndCardRelease()
{
    const int limit = GameMain::m_PlayerData->m_DeckMax;
    // A deck within its limit returns here, so the message appears only when cards were really
    // cut. With a limit of 20, a deck of 23 loses its last three.
    if (Deck().Count() <= limit)
        return;
    Deck().Resize(limit);
    MessageData(0, "デッキ上限変更", "デッキの上限が変更されたためデッキ構成が変更されています").DispMessage();
}

void CardButton::ButtonSelect()
{
    const Handle<MenuCharacter> menu = MenuCharacter::Instance();
    menu->CardButtonColor(m_nButtonId, m_nSubInf);
    menu->m_InfCardIndex = m_nButtonId;
}

void ExtraButton::AddCard()
{
    MenuCharacter::Instance()->AddCard();
}

void ExtraButton::ReleaseCard()
{
    MenuCharacter::Instance()->ReleaseCard();
}

void ExtraButton::AllReleaseCard()
{
    MenuCharacter::Instance()->AllReleaseCard();
}

void ExtraButton::SpecialCard()
{
    // With no card selected the id is 0, and the earlier special card is kept.
    if (const int card = MenuCharacter::Instance()->m_InfCardIndex; card > 0)
        GameMain::m_PlayerData->m_SpecialCard = card;
}
