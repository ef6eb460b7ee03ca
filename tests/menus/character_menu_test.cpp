/*
 * Goes through the status, job, skill and deck pages of the character menu, pressing buttons by
 * name and comparing the labels with the player's data. Many tests write skills, levels or decks
 * straight into that data to reach a state quickly. Stats do not follow such a write by
 * themselves, so SetRealStatus is called where they matter. Restart tells what was saved from what
 * was only in memory.
 */
#include "town_test.h"

#include "core/save_class.h"
#include "core/status.h"
#include "menus/character/card_button.h"
#include "menus/character/menu_character.h"

namespace {

// The values are passed on as row numbers, so their order has to be that of the menu.
enum Row { kStatusRow, kJobRow, kSkillRow, kPortraitRow, kPetRow, kDeckRow };

class CharacterMenu : public TownTest {
protected:
    void Open(Row row) { TownTest::Open(GameMain::C_MENU_DISP_CHR, row); }
};
using StatusPage = CharacterMenu;
using JobPages = CharacterMenu;
using SkillPages = CharacterMenu;
using DeckPage = CharacterMenu;

constexpr int kSlime = 1;        // a card of the adventurer, four to a deck
constexpr int kStrikeCard = 200; // another of the adventurer's
constexpr int kDragonCard = 100; // the duelist's
constexpr int kFullDeck = 20;
constexpr int kSword = 1000;

// Skill ids are padded to six digits here, so 13507 gives WaitSkillButton_013507.
std::string WaitEntry(int skillId)
{
    return fmt::format("WaitSkillButton_{:06}", skillId);
}

TEST_F(StatusPage, ShowsWhatIsLeftToTheNextLevelUnlessThereIsNone)
{
    struct Case {
        int level;
        std::int64_t exp;
        // Level 5 needs 55 in all, so with 10 earned 45 are left. A dash appears at 99, although
        // the table goes on, and at its last entry, 999.
        const char* left;
    };
    StartNewGame();
    Open(kStatusRow);
    // The table adds the square of each level: 1, 5, 14, 30, 55 ... and has 999 entries.
    for (const Case& c : {Case{1, 0, "1"}, {5, 10, "45"}, {99, 0, "-"}, {999, 0, "-"}}) {
        // Both statuses get the same numbers, so the label cannot come from one that was left
        // behind.
        for (const Ref<Status>& status : {Player()->m_clsBaseStatus, Player()->m_clsRealStatus}) {
            status->m_nLevel = c.level;
            status->m_lExp = c.exp;
        }
        Wait();
        EXPECT_EQ(TextOf("CRNextExpValue"), c.left) << c.level;
    }
}

TEST_F(StatusPage, ListsTheEquippedSkillsAndLeavesTheRestEmpty)
{
    StartNewGame();
    Skills() = {kStrongArm, kHelmSplitter, kPowerStrike};
    Open(kStatusRow);
    EXPECT_EQ(TextOf("CRSkillValue_0"), "力自慢");
    EXPECT_EQ(TextOf("CRSkillValue_2"), "強撃");
    EXPECT_EQ(AlphaOf("StatusSkillImage_2"), 1);
    for (int row = 3; row < GameMain::C_SKILL_NUM; ++row) {
        EXPECT_EQ(TextOf(fmt::format("CRSkillValue_{}", row)), "なし");
        EXPECT_EQ(AlphaOf(fmt::format("StatusSkillImage_{}", row)), 0);
    }
    EXPECT_EQ(TextOf("CRRightValue"), "なし");
    Press("Equipe_0"); // an empty slot has no detail
    EXPECT_FALSE(Shown("EquipeDetailMessage"));

    // Equipped while the page is open, so the label has to follow without the page being opened
    // again.
    Equip(kSword, UnitData::C_EQP_LEFT);
    Wait();
    EXPECT_EQ(TextOf("CRLeftValue"), "木の剣");
    Press("Equipe_1");
    EXPECT_TRUE(Shown("EquipeDetailMessage"));
    Press("EquipeDetailMessage/Close");
    Press("StatusDetail");
    EXPECT_TRUE(Shown("StatusDetailMessage"));
    Press("StatusDetailMessage/Close");
    EXPECT_FALSE(Shown("MessageCanvas"));
}

TEST_F(StatusPage, ANewNameIsSavedAtOnceAndAPortraitWithTheNextSave)
{
    StartNewGame();
    Open(kStatusRow);
    Press("Portrait");
    Press("ImageChangeButton_007");
    EXPECT_EQ(Player()->m_nImageIndex, 7);
    // Nothing has saved since the portrait was picked, so it is lost here. The name below survives
    // the same restart because accepting it saves.
    Restart();
    EXPECT_EQ(Player()->m_nImageIndex, 0);

    Open(kStatusRow);
    Press("CRNamePanel/Button");
    Enter("NCMInput", "ヒカリ");
    Press("NameChangeMessage/Yes");
    EXPECT_FALSE(Shown("MessageCanvas"));
    EXPECT_EQ(TextOf("CRNameText"), "ヒカリ");
    Restart();
    EXPECT_EQ(Player()->m_strName, "ヒカリ");
}

// Both prompts, the first start's and the status page's, keep asking until there is a name.
TEST_F(StatusPage, ANameOfNothingButSpacesIsRefused)
{
    // Runs against whichever name prompt is open. After each refusal the old name has to be in
    // memory and in the save file alike, and the prompt must still be there for the next try.
    const auto refusesBlanks = [this](std::string_view kept) {
        for (const char* blank : {"", " ", "   ", "\u3000", " \u3000 "}) { // U+3000, the full-width space
            Enter("NCMInput", blank);
            // Makes sure the blanks arrived in the field as typed. A failure here leaves only the
            // lambda, and the test itself goes on.
            ASSERT_EQ(TextOf("NCMInput"), blank);
            Press("NameChangeMessage/Yes");
            EXPECT_TRUE(Shown("NameChangeMessage")) << '"' << blank << '"';
            EXPECT_FALSE(TextOf("NameChangeMessage/NameRefused").empty());
            EXPECT_EQ(Player()->m_strName, kept);
            EXPECT_EQ(SaveClass::DataLoad()->m_PlayerUnit->m_strName, kept);
        }
    };
    Launch();
    Tap("TitleArea");
    Until("NCMInput");
    refusesBlanks("未設定");
    // Gives the game time to move on by mistake: without a name it has to stay in the loading
    // scene.
    Wait(30);
    EXPECT_EQ(scene::Name(), "loading");
    // A space in front of a real name is accepted and kept, as only names made of nothing else are
    // refused.
    Enter("NCMInput", "\u3000アカリ");
    Press("NameChangeMessage/Yes");
    ASSERT_TRUE(WaitFor([] { return scene::Name() == "gamemain"; }));
    EXPECT_EQ(SaveClass::DataLoad()->m_PlayerUnit->m_strName, "\u3000アカリ");

    Wait(3);
    Open(kStatusRow);
    Press("CRNamePanel/Button");
    // A newly opened prompt must not still show the refusal from the last one.
    EXPECT_TRUE(TextOf("NameChangeMessage/NameRefused").empty());
    refusesBlanks("\u3000アカリ");
    Enter("NCMInput", "ヒカリ");
    Press("NameChangeMessage/Yes");
    EXPECT_FALSE(Shown("NameChangeMessage"));
    EXPECT_EQ(SaveClass::DataLoad()->m_PlayerUnit->m_strName, "ヒカリ");
}

TEST_F(JobPages, ALockedJobNamesWhatOpensIt)
{
    StartNewGame();
    // One of the two jobs that 4101 asks for. It is therefore named in the list of conditions,
    // while 3301, still unknown, appears as question marks.
    Unlock(3100);
    PlayerData::GetJobInfo(4101)->m_nSelectFlg = Job::C_JOB_STATUS_DISPONLY; // after 3100 and 3301
    Open(kJobRow);
    EXPECT_EQ(TextOf("InfJobName_front"), "冒険者");
    EXPECT_TRUE(Shown("JobButton_01000/Select"));
    EXPECT_TRUE(IsOn("InfJobChangeButton"));

    Press("JobButton_04101");
    EXPECT_EQ(TextOf("JobLevel"), "0 / 4");
    EXPECT_THAT(TextOf("InfJobComment"), testing::HasSubstr("選択可能\n・剣士\n・？？？\n"));
    EXPECT_FALSE(IsOn("InfJobChangeButton"));
    EXPECT_TRUE(Shown("JobButton_04101/Image"));
    EXPECT_FALSE(Shown("JobButton_04100")); // never heard of
}

// The old job's skills leave before the stats are rebuilt.
TEST_F(JobPages, AChangeDropsTheOldJobsSkillsAndItsBonuses)
{
    StartNewGame();
    BecomeA(kWarrior);
    Unlock(kAdventurer);
    Skills() = {kStrongArm, kPowerStrike};
    // The skills were written directly, so the stats have to be rebuilt before the strength can
    // include them.
    Player()->SetRealStatus();
    ASSERT_EQ(Player()->m_clsRealStatus->m_nStr, 3 + 2 + 4); // base, warrior, skill

    Open(kJobRow);
    Press("JobButton_01000");
    Press("InfJobChangeButton");
    EXPECT_EQ(TakeAlert(), "職業変更");
    EXPECT_TRUE(Skills().Empty()); // only the skills of mastered jobs stay
    // The base and the adventurer's 1. Had the stats been rebuilt before the skills were dropped,
    // the 4 of the skill would still be in them and this would be 8.
    EXPECT_EQ(Player()->m_clsRealStatus->m_nStr, 3 + 1);
    Restart();
    EXPECT_EQ(Player()->m_clsJob->m_nJobId, kAdventurer);
    EXPECT_EQ(Player()->m_clsRealStatus->m_nStr, 3 + 1);
}

TEST_F(JobPages, TheDetailEquipsALearnedSkillOrSaysWhyNot)
{
    // Job, level and equipped skills are the state before the press, alert and after what it has
    // to lead to.
    struct Case {
        int job;
        int level;
        List<int> equipped;
        const char* alert;
        List<int> after;
    };
    StartNewGame();
    // One row for each answer: equipped, no slot left, already equipped, and a job whose skills
    // may not be used. In the first the new skill goes in front of the one already there, not at
    // the end.
    const Case cases[] = {
        {kWarrior, 1, {kPowerStrike}, "スキル装備", {kStrongArm, kPowerStrike}},
        {kWarrior, 1, {1, 2, 3, 4, 5, 6, 7, 8}, "装備上限", {1, 2, 3, 4, 5, 6, 7, 8}},
        {kWarrior, 2, {kStrongArm}, "装備中", {kStrongArm}},
        {kMerchant, 1, {}, "装備不可", {}}, // neither current nor mastered
    };
    for (const Case& c : cases) {
        // Makes the player a warrior again in every row. In the merchant's row that job is only
        // unlocked, so its skill is looked at from outside.
        BecomeA(kWarrior, c.job == kWarrior ? c.level : 1);
        if (c.job != kWarrior)
            Unlock(c.job);
        Skills() = c.equipped;
        Open(kJobRow);
        Press(fmt::format("JobButton_{:05}", c.job));
        Press("InfJobDetailButton");
        Press("CRJobSkill_0/Button");
        EXPECT_EQ(TextOf("AlertName"), c.alert) << c.job << " " << c.level;
        if (c.job == kMerchant) {
            EXPECT_THAT(TextOf("AlertComment"), testing::HasSubstr("商人の職業レベルを最大に"));
        }
        // The alert is closed only now, because its title and its text are both read while it is
        // open.
        TakeAlert();
        EXPECT_EQ(Skills(), c.after) << c.job << " " << c.level;
        Press("ReturnButton");
        Press("ReturnButton");
    }

    // The third skill is shown, greyed, without its button, until it is learned.
    BecomeA(kWarrior, 2);
    Open(kJobRow);
    Press("InfJobDetailButton");
    EXPECT_EQ(TextOf("CRJobSkillValue_2"), "兜割り");
    EXPECT_FALSE(Shown("CRJobSkill_2/Button"));
    EXPECT_TRUE(Shown("CRJobSkill_1/Button"));
    // The warrior has no fifth skill, and a row without one stays blank.
    EXPECT_EQ(TextOf("CRJobSkill_4/CRJobSkillValue_4"), "");
}

TEST_F(SkillPages, EquippingTakesOnlyWhatTheJobOffersAndOnlyOnce)
{
    StartNewGame();
    BecomeA(kWarrior);
    Skills() = {kPowerStrike};
    Open(kSkillRow);
    EXPECT_EQ(TextOf("SkillEquipeButton_0/CRSCSkillName"), "強撃");
    Press("SelectButton");
    EXPECT_FALSE(Shown(WaitEntry(kHelmSplitter))); // learned at level 3
    Press(WaitEntry(kStrongArm));
    EXPECT_EQ(TextOf("InfSkillName"), "力自慢");
    EXPECT_EQ(TextOf("InfSkillDiv"), "パッシブ：能力");
    Press("CRSCEquipeButton");
    // The new skill stands before the one that was there first.
    EXPECT_EQ(Skills(), (List<int>{kStrongArm, kPowerStrike}));
    EXPECT_TRUE(Shown(WaitEntry(kStrongArm) + "/Check"));
    EXPECT_TRUE(Shown("CRSCReleaseButton"));

    // Called directly because the page offers neither: the first skill is already equipped and the
    // second is not yet learned. Both calls must leave the list as it is.
    MenuCharacter& menu = *MenuCharacter::Instance();
    menu.SkilEquipe(kStrongArm);
    menu.SkilEquipe(kHelmSplitter);
    EXPECT_EQ(Skills(), (List<int>{kStrongArm, kPowerStrike}));
    Restart();
    EXPECT_EQ(Skills(), (List<int>{kStrongArm, kPowerStrike}));

    // Eight is the limit. Kraftless as the choice is to the job, the slots count as full, and one
    // more is refused with an alert.
    Skills() = {1, 2, 3, 5, 6, 7, 8, 9};
    Open(kSkillRow);
    Press("SelectButton");
    Press(WaitEntry(kStrongArm));
    Press("CRSCEquipeButton");
    EXPECT_EQ(TakeAlert(), "スキル装備上限");
    EXPECT_EQ(Skills().Count(), 8);
}

TEST_F(SkillPages, AReleaseThatWouldOverfillTheBagIsUndone)
{
    StartNewGame();
    BecomeA(kMerchant);
    // The order matters below, where everything is released from the front: one skill before the
    // packing and one after it.
    Skills() = {kStrongArm, kPacking, kPowerStrike};
    Player()->SetRealStatus();
    // Over the limit already, where a release with nothing selected must not be undone by adding "nothing".
    while (Bag().Count() < PlayerData::C_BAG_DEFAULT_MAX + 6)
        GiveItem(0);
    Open(kSkillRow);
    // No skill is selected yet, so this has to do nothing, without an alert.
    Press("ReleaseButton");
    EXPECT_EQ(TakeAlert(), "");
    EXPECT_EQ(Skills(), (List<int>{kStrongArm, kPacking, kPowerStrike}));

    // The packing stops itself and what comes after it.
    Bag().Resize(PlayerData::C_BAG_DEFAULT_MAX + 2);
    // Two items above the default limit, the bag needs the packing. The skill before it is
    // released, the packing is put back with a single alert, and the one after it is not tried.
    Press("AllReleaseButton");
    EXPECT_EQ(TakeAlert(), "スキル解除失敗");
    EXPECT_EQ(TakeAlert(), "");
    EXPECT_EQ(Skills(), (List<int>{kPacking, kPowerStrike}));
    // Now the second in the list, this skill does not affect the bag and can be released although
    // the bag is over the default.
    Press("SkillEquipeButton_1");
    Press("ReleaseButton");
    EXPECT_EQ(Skills(), List<int>{kPacking});

    // Exactly at the default limit the bag no longer needs the packing, so the release goes
    // through.
    Bag().Resize(PlayerData::C_BAG_DEFAULT_MAX);
    Press("AllReleaseButton");
    EXPECT_TRUE(Skills().Empty());
    EXPECT_EQ(TextOf("SkillEquipeButton_0/CRSCSkillName"), "装備スキルなし");
    EXPECT_EQ(TextOf("SkillEquipeButton_1/CRSCSkillName"), "");
}

TEST_F(SkillPages, TheFilterNarrowsTheListByKindAndTag)
{
    StartNewGame();
    // Level 3, because kHelmSplitter is not learned before that and could not be listed.
    BecomeA(kWarrior, 3);
    Open(kSkillRow);
    Press("SelectButton");
    // Tells for three skills, one passive and two not, whether each is in the list at the moment.
    const auto listed = [] {
        return std::vector<bool>{Shown(WaitEntry(kStrongArm)), Shown(WaitEntry(13507)),
                                 Shown(WaitEntry(kHelmSplitter))};
    };
    EXPECT_EQ(listed(), (std::vector<bool>{true, true, true}));
    Press("Dropdown");
    // The entry in the list has wide spaces and a wide dash, while the closed dropdown shows the
    // same choice with plain ones.
    EXPECT_EQ(TextOf("SkillTypeButton_-2/Label"), "パッシブ  －  全て");
    Press("SkillTypeButton_-2");
    EXPECT_EQ(TextOf("Dropdown/Label"), "パッシブ - 全て");
    EXPECT_EQ(listed(), (std::vector<bool>{true, false, false}));
    EXPECT_FALSE(Shown("SkillFilter") || Shown("MessageCanvas"));
    Press("Dropdown");
    // The counterpart of -2: it leaves out the passive skill and shows the other two.
    Press("SkillTypeButton_-3");
    EXPECT_EQ(listed(), (std::vector<bool>{false, true, true}));
}

TEST_F(DeckPage, GroupsCopiesAndRefusesWhatDoesNotFit)
{
    StartNewGame();
    Unlock(Job::C_BTN_JOB_DUEL);
    // The copies are not in the order of the page, which shows the three slimes as one entry ahead
    // of the single strike.
    GameMain::m_PlayerData->m_BaseDeckArray = {kStrikeCard, kSlime, kSlime, kSlime};
    Open(kDeckRow);
    EXPECT_EQ(TextOf("DeckCardButton_000/CardName"), "スライム召喚");
    EXPECT_EQ(TextOf("DeckCardButton_000/CardNum"), "× 3枚");
    EXPECT_EQ(TextOf("DeckCardButton_001/CardNum"), "× 1枚");
    EXPECT_EQ(TextOf("DeckNowValue") + "/" + TextOf("DeckNowMax"), "4/20");

    Press("AddButton");
    EXPECT_EQ(TakeAlert(), "カード未選択");
    Press("WaitCardButton_000"); // the slime
    EXPECT_EQ(TextOf("InfCardName"), "スライム召喚");
    Press("AddButton");
    // The first press made it four slimes, the most a deck may have, so this one is refused and
    // the count stays.
    Press("AddButton");
    EXPECT_EQ(TakeAlert(), "カード上限超過");
    EXPECT_EQ(TextOf("DeckCardButton_000/CardNum"), "× 4枚");

    Press("SpecialButton");
    EXPECT_EQ(GameMain::m_PlayerData->m_SpecialCard, kSlime);
    EXPECT_EQ(TextOf("SpecialCard"), "切り札：スライム召喚");
    // Takes out one copy and not the whole entry, and leaves the slime selected.
    Press("ReleaseButton");
    EXPECT_EQ(TextOf("DeckCardButton_000/CardNum"), "× 3枚");

    List<int>& deck = GameMain::m_PlayerData->m_BaseDeckArray;
    while (deck.Count() < kFullDeck)
        deck.Add(kStrikeCard);
    // With three slimes a fourth would be allowed, so only the full deck of 20 can be the reason
    // for this refusal.
    Press("AddButton");
    EXPECT_EQ(TakeAlert(), "デッキ上限超過");
    Press("AllReleaseButton");
    EXPECT_TRUE(GameMain::m_PlayerData->m_BaseDeckArray.Empty());
    EXPECT_FALSE(Shown("DeckCardButton_000"));
}

TEST_F(DeckPage, OffersOnlyTheCardsOfOpenJobs)
{
    StartNewGame();
    Unlock(Job::C_BTN_JOB_DUEL);
    GameMain::m_PlayerData->m_BaseDeckArray = {kSlime};
    // Entries are numbered from 000 without gaps, so the search ends at the first number that is
    // not shown. The card is known by its button id, as its place in the list can vary.
    const auto offered = [](int card) {
        for (int i = 0; Shown(fmt::format("WaitCardButton_{:03}", i)); ++i)
            if (scene::Find(fmt::format("WaitCardButton_{:03}", i))->Get<CardButton>()->m_nButtonId == card)
                return true;
        return false;
    };
    Open(kDeckRow);
    EXPECT_TRUE(offered(kSlime));
    EXPECT_TRUE(offered(kDragonCard));
    // The mage has not been unlocked, unlike the duelist, and the adventurer is the job a new game
    // starts with.
    EXPECT_FALSE(offered(201)); // the mage's fire
}

} // namespace
