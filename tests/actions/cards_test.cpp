// Playing cards, their costs, and the rules of the deck, the hand and the graveyard.

#include "actions/card_data.h"
#include "actions/skill_data.h"
#include "play/game_disp.h"
#include "support/dungeon_test.h"
#include "units/buff_data.h"

namespace {

constexpr int kSlime = 1, kRats = 2, kGoblins = 3, kHound = 4, kSprite = 5, kGuard = 6, kWyrmling = 8;
constexpr int kStrike = 200, kGreedyHand = 307, kBerserkers = 310, kShuffle = 311, kSleight = 312;
constexpr int kBackToTheWall = 314, kRewind = 316, kWildCard = 420, kTrump = 500, kBlank = 600;

class Cards : public DungeonTest {
protected:
    void SetUp() override { StartRun(); }
    static PlayerData& Save() { return *GameMain::m_PlayerData; }
    // The card is looked up by id, so it need not be in the hand. Tests put it there only where
    // the rule under test depends on it.
    static void Play(int cardId) { CardData::GetFromMaster(cardId)->CardExecute(); }
    static Ref<SkillData> Made(int effect)
    {
        const auto skill = MakeRef<SkillData>();
        skill->m_nEffectNo = effect;
        return skill;
    }
    static void Use(int effect) { Made(effect)->ExecuteSkill(SkillData::C_TMG_SKILL_EXECUTE, Player(), nullptr); }
};

// The played card counts as part of the hand: it goes to the graveyard with the others, and hand
// order is kept there.
TEST_F(Cards, TheHandCostSendsTheWholeHandAndCountsIt)
{
    Save().m_HandArray = {kBackToTheWall, kSlime, kRats};
    Play(kBackToTheWall);
    EXPECT_TRUE(Save().m_HandArray.Empty());
    EXPECT_EQ(Save().m_GraveyardArray, (List<int>{kBackToTheWall, kSlime, kRats}));
    const Ref<BuffData> might = Player()->GetBuffData(BuffData::C_DIV_UPTURN_MLP);
    ASSERT_TRUE(might);
    EXPECT_EQ(might->m_clsStatus->m_nStr, 130);
    EXPECT_TRUE(GameDisp::m_TurnChange);
}

TEST_F(Cards, BerserkersMillSummonsForExtraActions)
{
    Save().m_NowDeckArray = {kSlime, kRats, kGoblins, kHound, kSprite, kGuard};
    Play(kBerserkers);
    // The front of the list is the top of the deck. Five summons leave from there, one extra
    // action is given for each, and the sixth card stays.
    EXPECT_EQ(Save().m_NowDeckArray, List<int>{kGuard});
    EXPECT_EQ(Save().m_GraveyardArray.Count(), 5);
    const Ref<BuffData> frenzy = Player()->GetBuffData(BuffData::C_DIV_REMOVE);
    ASSERT_TRUE(frenzy);
    EXPECT_EQ(frenzy->m_nEnd, 5);
    EXPECT_TRUE(Logged("このターン中5回行動ができるようになった"));
    EXPECT_FALSE(GameDisp::m_TurnChange);
}

// The top card is no summon, so it goes to the hand and the milled count is zero. In that case the
// buff must not be set at all.
TEST_F(Cards, BerserkersThatMillNothingGiveNoFreeActions)
{
    Save().m_NowDeckArray = {kStrike, kSlime};
    Play(kBerserkers);
    EXPECT_EQ(Save().m_HandArray, List<int>{kStrike});
    EXPECT_FALSE(Player()->CheckBuff(BuffData::C_DIV_REMOVE)) << "zero extra actions would make all of them free";
    Player()->m_clsRealStatus->m_nNowStamina = 50;
    PassTurns(2);
    // Two passed turns must move the counter by two, which shows that actions still cost turns.
    EXPECT_EQ(GameMain::m_AdvInf->m_lNowTurn, 2);
}

// The played card leaves first, so four slimes remain. Two draws make six, one over the limit of
// five, and the slime at the front, the oldest, is pushed out behind the played card.
TEST_F(Cards, DrawingPastFiveSendsTheOldestToTheGraveyard)
{
    Save().m_HandArray = {kGreedyHand, kSlime, kSlime, kSlime, kSlime};
    Save().m_NowDeckArray = {kRats, kGoblins};
    Play(kGreedyHand);
    EXPECT_EQ(Save().m_HandArray, (List<int>{kSlime, kSlime, kSlime, kRats, kGoblins}));
    EXPECT_EQ(Save().m_GraveyardArray, (List<int>{kGreedyHand, kSlime}));
    EXPECT_TRUE(Logged("手札の枚数が上限を超えたためスライム召喚を墓地に送りました"));
}

TEST_F(Cards, RewindingReturnsTheOldestCardsToTheBottom)
{
    Save().m_NowDeckArray = {kSlime};
    Save().m_GraveyardArray = {kGoblins, kHound, kSprite};
    Play(kRewind);
    // The two cards at the front of the graveyard go to the end of the deck in the same order, and
    // the newest stays behind.
    EXPECT_EQ(Save().m_NowDeckArray, (List<int>{kSlime, kGoblins, kHound}));
    EXPECT_EQ(Save().m_GraveyardArray, List<int>{kSprite});

    // With a single card left the play is not refused: the card still leaves the graveyard, and
    // the shortage is only logged.
    Save().m_GraveyardArray = {kGoblins};
    Play(kRewind);
    EXPECT_TRUE(Logged("墓地にカードが存在しません"));
    EXPECT_TRUE(Save().m_GraveyardArray.Empty());
}

TEST_F(Cards, ABlankCardNeedsAWildCardInTheHand)
{
    Save().m_HandArray = {kBlank};
    Play(kBlank);
    EXPECT_TRUE(Logged("白紙のカードを墓地に送りました"));
    EXPECT_EQ(Save().m_HandArray, List<int>{kBlank});

    Save().m_HandArray = {kBlank, kWildCard};
    Play(kBlank);
    // The hand grows from two cards to three. Which card arrives is not pinned down, only that its
    // id is found in the master.
    ASSERT_EQ(Save().m_HandArray.Count(), 3);
    EXPECT_TRUE(CardData::GetFromMaster(Save().m_HandArray[2]));
    EXPECT_TRUE(Logged("を手札に加えました"));
}

// The deck holds fewer cards than the summon asks for. Nothing is taken from it and no ally
// appears, yet the turn is spent.
TEST_F(Cards, ACostThatCannotBePaidStillPassesTheTurn)
{
    Save().m_NowDeckArray = {kSlime, kRats};
    Play(kWyrmling);
    EXPECT_TRUE(Logged("デッキに発動のために必要なカードが不足しています"));
    EXPECT_EQ(Save().m_NowDeckArray.Count(), 2);
    EXPECT_TRUE(Map()->m_FriendArray.Empty());
    EXPECT_TRUE(GameDisp::m_TurnChange);
}

TEST_F(Cards, WhileCardsAreFreeNoPlayPassesTheTurn)
{
    Play(kSleight);
    EXPECT_TRUE(Player()->CheckBuff(BuffData::C_DIV_CARDUSE));
    Save().m_NowDeckArray = {kSlime, kRats};
    Play(kShuffle);
    // Neither play may have set the flag: not the one that started the free state, and not the
    // shuffle played during it.
    EXPECT_FALSE(GameDisp::m_TurnChange);
    EXPECT_TRUE(Logged("デッキのシャッフルをしました"));
}

TEST_F(Cards, ASummonNamesEachAllyAndStopsAtFive)
{
    Play(kRats); // four
    ASSERT_EQ(Map()->m_FriendArray.Count(), 4);
    // Allies of one summon share a name and are told apart by a letter, so the fourth ends in D.
    EXPECT_EQ(Map()->m_FriendArray[3]->m_FriendUnit->m_strName, CardData::GetFromMaster(kRats)->m_strSummonName + "D");
    EXPECT_TRUE(Map()->m_FriendArray[0]->m_CardFlg);
    Play(kGoblins); // two more, of which one finds the limit
    EXPECT_EQ(Map()->m_FriendArray.Count(), 5);
}

TEST_F(Cards, SkillsThatDrawAndDiscard)
{
    Save().m_HandArray = {kSlime, kRats, kGoblins, kHound, kSprite};
    Save().m_NowDeckArray = {kGuard, kTrump, kTrump};
    // The whole log is compared below, so whatever was written before has to go.
    ClearLog();
    Use(SkillData::C_ECT_DRAW_CARD);
    EXPECT_EQ(Save().m_HandArray, (List<int>{kRats, kGoblins, kHound, kSprite, kGuard}));
    EXPECT_EQ(Save().m_GraveyardArray, List<int>{kSlime});
    // The order matters: the draw is reported first, and then the card that it pushed out.
    EXPECT_EQ(Log(), "鎧の番兵をドローしました\nスライム召喚を手札の枚数が上限を超えたため墓地に送りました\n");

    // Two copies are left in the deck. Only the first may be taken, and it joins a full hand, so
    // another card is pushed out to the graveyard.
    Save().m_SpecialCard = kTrump;
    Use(SkillData::C_ECT_FINISH_CARD);
    EXPECT_EQ(Save().m_NowDeckArray, List<int>{kTrump}) << "the first copy from the top";
    EXPECT_EQ(Save().m_HandArray.Last(), kTrump);
    EXPECT_TRUE(Logged("切り札の灯火の裁きをドローした"));

    Use(SkillData::C_ECT_DIS_CARD);
    EXPECT_TRUE(Save().m_HandArray.Empty());
    // One card was pushed out by each of the two draws and five came from the discarded hand,
    // which makes seven.
    EXPECT_EQ(Save().m_GraveyardArray.Count(), 7);

    // With an empty deck both kinds of draw must leave the hand empty.
    Save().m_NowDeckArray.Clear();
    Use(SkillData::C_ECT_FINISH_CARD);
    EXPECT_TRUE(Logged("灯火の裁きがデッキにありませんでした"));
    Use(SkillData::C_ECT_DRAW_CARD);
    EXPECT_TRUE(Save().m_HandArray.Empty());
}

TEST_F(Cards, ShufflesAndUseCounts)
{
    EXPECT_TRUE(PlayerData::DeckShuffle({}).Empty());
    EXPECT_EQ(PlayerData::DeckShuffle({kRats}), List<int>{kRats});
    const List<int> deck{kSlime, kRats, kGoblins, kHound, kSprite};
    List<int> shuffled = PlayerData::DeckShuffle(deck);
    // A shuffle may give any order, so the result is sorted before it is compared. The source deck
    // is already ascending, and equality shows that no card was lost or doubled.
    shuffled.Sort();
    EXPECT_EQ(shuffled, deck);

    // A look-up gives a copy, which must outlive its use.
    const Ref<CardData> prayer = CardData::GetFromMaster(416);
    EXPECT_EQ(Save().AddCardUseCount(*prayer), 1);
    EXPECT_EQ(Save().AddCardUseCount(*prayer), 2);
    // Removing clears the count instead of lowering it by one: after two uses, the next one counts
    // as the first again, not as the second.
    Save().RemoveCardUseCount(*prayer);
    EXPECT_EQ(Save().AddCardUseCount(*prayer), 1);
}

TEST_F(Cards, TheirTextsByType)
{
    EXPECT_EQ(CardData::GetFromMaster(kSlime)->GetTypeName(), "召喚カード");
    EXPECT_EQ(CardData::GetFromMaster(kWildCard)->GetTypeName(), "伏せカード");
    const Ref<CardData> once = CardData::GetFromMaster(100);
    EXPECT_EQ(once->GetComment(), once->m_strComment + "\n※このカードは使用後、探索中再使用不可");
    EXPECT_EQ(CardData::GetFromMaster(kSlime)->GetName_Color(), "<color=#FF8000>スライム召喚</color>");
    // An unknown id gives a null reference, so callers can test the result.
    EXPECT_FALSE(CardData::GetFromMaster(12345));
}

} // namespace
