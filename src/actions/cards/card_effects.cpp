// Playing a card.
#include "actions/card_data.h"

#include "actions/cards/card_costs.h"
#include "actions/cards/deck.h"
#include "actions/item_data.h"
#include "actions/skill_data.h"
#include "core/game_main.h"
#include "core/player_data.h"
#include "core/status.h"
#include "floor/map_data.h"
#include "floor/trap_data.h"
#include "play/game_button.h"
#include "play/game_disp.h"
#include "units/buff_data.h"
#include "units/friend_data.h"
#include "units/unit_data.h"

#include <fmt/format.h>

namespace {

constexpr int kBerserkIcon = 195;
constexpr int kFreeCardsIcon = 90;
constexpr int kStrengthTurns = 20;
constexpr int kWhiteCardTries = 20;
constexpr int kWhiteCardFallback = 1;

Vec2 SummonSize(int cardId)
{
    switch (cardId) {
    case CardData::C_CARDID_NINGYOU: return {35, 40};
    case CardData::C_CARDID_HIGH_DRAGON: return {70, 110};
    default: return {GameMain::C_CELL_WIDTH, GameMain::C_CELL_HEIGHT};
    }
}

// Builds one ally from the card and puts it on the map. The card's status is cloned, so levels
// gained by the ally never reach the card.
void SummonOne(const CardData& card, const std::string& name, Pos pos)
{
    const Ref<FriendData> ally = FriendData::CreateFriendData(name, FriendData::C_DIV_CARD, card.m_nJobNo, pos,
                                                              card.m_nImageFrom, card.m_nImageNo, card.m_nAiNo,
                                                              card.m_nEye, kWhite, SummonSize(card.m_nCardIdCard));
    const Ref<UnitData> unit = ally->m_FriendUnit;
    unit->m_clsBaseStatus = card.m_clsStatus->Clone();
    unit->SetRealStatus();
    // Has to follow SetRealStatus, since the maximum is read from the real status.
    unit->m_clsRealStatus->m_nNowHp = unit->m_clsRealStatus->m_nMaxHp;
    ally->m_FriendId = FriendData::CreateFriendId();
    ally->m_CardFlg = true;
    ally->SetImage();

    List<Ref<FriendData>>& allies = GameMain::Map()->m_FriendArray;
    // The number is the list's size before this ally joins it, so the first on an empty list is
    // ObjectFrend_00.
    ally->CreateObject(fmt::format("ObjectFrend_{:02}", allies.Count()), kWhite, false);
    GameMain::SetMessageLog(unit->GetName_Color() + "を召喚した");
    // The card's level comes on top of the player's base level: a player at 10 with a card of 2
    // gives 12 levels. A sum of zero or less skips the step.
    if (const int levels = GameMain::PlayerUnit()->m_clsBaseStatus->m_nLevel + card.m_nSummonLevel; levels > 0)
        UnitData::LevelUpProc(unit, nullptr, levels, false);
    allies.Add(ally);
}

void Summon(const CardData& card)
{
    for (int i = 0; i < card.m_nExtraValue; ++i) {
        // Allies from one card differ by a letter: an extra value of 3 gives the summon name with
        // A, B and C.
        const std::string name = card.m_strSummonName + static_cast<char>('A' + i);
        const auto pos = FriendData::CheckSummon(name, FriendData::C_DIV_CARD, GameMain::PlayerUnit()->m_clsPos);
        // Without a free position the remaining allies are dropped. Those already summoned stay,
        // and the card still counts as played.
        if (!pos)
            return;
        SummonOne(card, name, *pos);
    }
}

void StartSkill(const CardData& card)
{
    const Ref<UnitData> player = GameMain::PlayerUnit();
    GameButton::PlayerSkillMotionSet(player, SkillData::GetSkillFromMaster(card.m_nSkillNo),
                                     UnitData::DirectionStep(player->m_nDirection));
}

// Puts cards from the graveyard under the deck. False when it runs out.
bool Recycle(const CardData& card, PlayerData& player)
{
    List<int>& graveyard = player.m_GraveyardArray;
    for (int i = 0; i < card.m_nExtraValue; ++i) {
        // Cards moved before the graveyard ran out stay in the deck.
        if (graveyard.Empty()) {
            GameMain::SetMessageLog("墓地にカードが存在しません");
            return false;
        }
        // Discards are appended, so index 0 is the oldest. With 5, 8, 3 in the graveyard and an
        // amount of 2, the reverse effect puts back 5 and then 8; the other effect picks at
        // random. Draws come from the front of the deck, so returned cards are drawn last.
        const int index = card.m_nEffectNo == CardData::C_EFT_REVERSE ? 0 : GameMain::rnd.Next(0, graveyard.Count());
        player.m_NowDeckArray.Add(graveyard[index]);
        graveyard.RemoveAt(index);
        GameMain::SetMessageLog(cards::ColoredName(player.m_NowDeckArray.Last()) + "をデッキに戻しました");
    }
    return true;
}

void RestoreStamina(const CardData& card)
{
    // The card's whole status goes to AddData, though the log line quotes only the stamina.
    GameMain::PlayerUnit()->m_clsRealStatus->AddData(*card.m_clsStatus);
    GameMain::SetMessageLog("スタミナが" + GameMain::SetColor_Heal(card.m_clsStatus->m_nNowStamina) + "回復しました");
}

void Draw(int count, PlayerData& player)
{
    List<int>& hand = player.m_HandArray;
    for (int i = 0; i < count && !player.m_NowDeckArray.Empty(); ++i) {
        hand.Add(player.DrawCard());
        // The card is added first, so a full hand of 5 holds 6 for a moment and then loses its
        // oldest. The log line must come before Discard, because afterwards hand[0] is a different
        // card.
        if (hand.Count() > cards::kHandLimit) {
            GameMain::SetMessageLog("手札の枚数が上限を超えたため" + cards::ColoredName(hand[0]) +
                                    "を墓地に送りました");
            cards::Discard(0);
        }
    }
}

void ShowDeck(const List<int>& deck)
{
    std::string lines;
    // Lists the deck in drawing order, the next card to be drawn as number 1.
    for (int i = 0; i < deck.Count(); ++i)
        lines += fmt::format("{}枚目：{}\n", i + 1, cards::ColoredName(deck[i]));
    GameMain::SetMessageLog(lines);
}

void Shuffle(PlayerData& player)
{
    player.m_NowDeckArray = PlayerData::DeckShuffle(player.m_NowDeckArray);
    GameMain::SetMessageLog("デッキのシャッフルをしました");
}

void PlayPowerUp()
{
    SkillData::SetEffect(GameMain::PlayerUnit()->Chip(), 7, 4, -1, 9);
}

// The number of actions is what the cost returned, and it becomes the duration of the buff. With 0
// there is no buff, but the animation and the log line still come.
void GoBerserk(const CardData& card, int actions)
{
    // An effect that starts at 0 would count down past its end and never stop.
    if (actions > 0)
        GameMain::PlayerUnit()->SetBuff(nullptr, card.m_strName, BuffData::C_DIV_REMOVE, nullptr, actions,
                                        kBerserkIcon);
    PlayPowerUp();
    GameMain::SetMessageLog("このターン中" + GameMain::SetColor_Up(actions) + "回行動ができるようになった");
}

void MakeCardsFree(const CardData& card)
{
    // CardChangeTurn looks for this buff; while it is there, playing a card does not end the turn.
    GameMain::PlayerUnit()->SetBuff(nullptr, card.m_strName, BuffData::C_DIV_CARDUSE, nullptr, 1, kFreeCardsIcon);
}

void GainGold(int gold)
{
    GameMain::PlayerUnit()->m_clsBaseStatus->m_lGold += gold;
    GameMain::SetMessageLog(GameMain::SetColor_Up(gold) + "G獲得しました");
}

void GainStrength(const CardData& card, int cardsPaid)
{
    const auto percent = MakeRef<Status>();
    // Each card paid adds 10 to a base of 100: 3 cards give 130, none gives 100.
    percent->m_nStr = 100 + 10 * cardsPaid;
    GameMain::PlayerUnit()->SetBuff(nullptr, card.m_strName, BuffData::C_DIV_UPTURN_MLP, percent, kStrengthTurns,
                                    BuffData::C_IMG_UP);
    PlayPowerUp();
}

void Fizzle(const CardData& card)
{
    // Only writes the log line. The card itself is moved by the caller of CardExecute.
    GameMain::SetMessageLog(card.GetName_Color() + "を墓地に送りました");
}

int RandomCardOfOpenJobs()
{
    // Rows of jobs that are not selectable are rolled again. The limit on tries keeps this from
    // looping without end when few or no rows qualify; after 20 misses the fallback id is used.
    for (int i = 0; i < kWhiteCardTries; ++i) {
        const Ref<CardData> row = GameMain::m_CardMaster[GameMain::rnd.Next(0, GameMain::m_CardMaster.Count())];
        if (PlayerData::IsJobSelectable(row->m_nCardIdJob))
            return row->m_nCardIdCard;
    }
    return kWhiteCardFallback;
}

// A blank card turns into any other, but only beside the wild card.
void FillInBlank(const CardData& card, PlayerData& player)
{
    // The check returns a position in the hand, where 0 is a valid hit, so only a negative number
    // means that the wild card is missing.
    if (PlayerData::ChecHandWaitCard(CardData::C_WAIT_WILD_CARD) < 0)
        return Fizzle(card);
    player.m_HandArray.Add(RandomCardOfOpenJobs());
    GameMain::SetMessageLog(cards::ColoredName(player.m_HandArray.Last()) + "を手札に加えました");
}

// The effects that leave the turn with the player. The first two set buffs that are meant to be
// used within the same turn.
bool IsFreeAction(int effectNo)
{
    return effectNo == CardData::C_EFT_BERSERKER || effectNo == CardData::C_EFT_CARDUSE ||
           effectNo == CardData::C_EFT_WILD_CARD;
}

// False when the play was cut short.
bool RunEffect(const CardData& card, int cardsPaid)
{
    PlayerData& player = *GameMain::m_PlayerData;
    switch (card.m_nEffectNo) {
    case CardData::C_EFT_SUMMON: Summon(card); break;
    case CardData::C_EFT_SKILL: StartSkill(card); break;
    case CardData::C_EFT_GRAVEYEARD:
    // Both share Recycle, which looks at the effect number again to choose the order.
    case CardData::C_EFT_REVERSE: return Recycle(card, player);
    case CardData::C_EFT_ITEM_CHECK: ItemData::IdentifyBag(); break;
    case CardData::C_EFT_STATUS_ADD: RestoreStamina(card); break;
    case CardData::C_EFT_CARD_DRAW: Draw(card.m_nExtraValue, player); break;
    case CardData::C_EFT_DECK_DISP: ShowDeck(player.m_NowDeckArray); break;
    case CardData::C_EFT_MONSTER: TrapData::CreateEnemys(player.m_PlayerUnit); break;
    case CardData::C_EFT_BERSERKER: GoBerserk(card, cardsPaid); break;
    case CardData::C_EFT_SHUFFLE: Shuffle(player); break;
    case CardData::C_EFT_CARDUSE: MakeCardsFree(card); break;
    case CardData::C_EFT_MONEY_ADD: GainGold(card.m_nExtraValue); break;
    case CardData::C_EFT_SET_BUFF: GainStrength(card, cardsPaid); break;
    case CardData::C_EFT_WAIT_CARD:
    case CardData::C_EFT_ONETIME: Fizzle(card); break;
    case CardData::C_EFT_WHITE_CARD: FillInBlank(card, player); break;
    // The wild card's effect ends up here too: playing it does nothing, as it works by being in
    // the hand.
    default: break;
    }
    return true;
}

} // namespace

void CardData::CardChangeTurn()
{
    if (!GameMain::PlayerUnit()->CheckBuff(BuffData::C_DIV_CARDUSE))
        GameDisp::ChangeTurn();
}

void CardData::CardExecute() const
{
    const std::optional<int> cardsPaid = cards::PayCost(m_nPayNo);
    // A cost that cannot be paid still ends the turn, even for a free action. The turn is settled
    // before the effect runs, so a buff set by the effect matters to later cards and not to this
    // one.
    if (!cardsPaid || !IsFreeAction(m_nEffectNo))
        CardChangeTurn();
    // The player's real stats are worked out again only after a completed effect; a refused cost
    // or an exhausted graveyard skips this.
    if (cardsPaid && RunEffect(*this, *cardsPaid))
        GameMain::PlayerUnit()->SetRealStatus();
}
