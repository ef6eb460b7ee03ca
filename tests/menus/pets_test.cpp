/*
 * Takes pets through the list, the detail popup and its prompts for name, colour and release,
 * checking the labels, the bag and the kept pets. A test tames its pets first and then opens the
 * list; an entry is tapped to select it, and the Yes button leads to its detail. Restart separates
 * what is saved at once (taking a pet along, a name, a colour) from a release, which waits for the
 * next save. The last test opens the detail for an ally in a run, where the pet actions are
 * missing.
 */
#include "town_test.h"

#include "core/save_class.h"
#include "engine/base/files.h"
#include "engine/ui/slider.h"
#include "play/game_button.h"

namespace {

constexpr int kPetRow = 4;
// Kinds of monster as Tame expects them, not positions in the list.
constexpr int kSlime = 1;
constexpr int kRabbit = 2;
constexpr int kDoll = 3;

class Pets : public TownTest {
protected:
    // The unlock has to come first, since the pet row opens nothing while the tamer job is locked.
    // Pets are tamed before this call, so that the list finds them when it is built.
    void OpenList()
    {
        Unlock(Job::C_BTN_JOB_TAMER);
        Open(GameMain::C_MENU_DISP_CHR, kPetRow);
    }
    // Goes through m_PlayerData on each call, so after Restart it gives the pets of the loaded
    // save.
    static List<Ref<FriendData>>& Kept() { return GameMain::m_PlayerData->m_FriendArray; }
    // Counts from 0 in the order of the list. A release moves later pets up, so a position does
    // not stand for the same pet for good.
    static std::string Entry(int position) { return fmt::format("SelectPetButton_{:03}", position); }
};

TEST_F(Pets, TheListShowsAPetAndItsDetailTakesItAlong)
{
    StartNewGame();
    Tame(kSlime);
    const Ref<FriendData> rabbit = Tame(kRabbit);
    OpenList();
    EXPECT_EQ(TextOf("PetList/NowMonsterNum") + "/" + TextOf("PetList/MaxMonsterNum"), "2/15");
    EXPECT_FALSE(IsOn("PetInf/YesButton"));
    // Nothing is selected yet, so this tap must have no effect.
    Press("PetInf/YesButton");
    EXPECT_FALSE(Shown("PetDetailMessage"));

    Press(Entry(1));
    EXPECT_EQ(TextOf("SelectPetMessage/PetInf/InfPetName"), "つのウサギ");
    EXPECT_TRUE(IsOn("PetInf/YesButton"));
    Press("PetInf/YesButton");
    ASSERT_TRUE(Shown("PetDetailMessage"));
    EXPECT_EQ(TextOf("PetDetailMessage/PetInf/TypeLabel/Value"), "つのウサギ");
    EXPECT_NE(TextOf("PetDetailMessage/PetInf/SkillPanel/Skill0Label/Value"), "スキル無し");

    Press("PetDetailMessage/PetInf/YesButton");
    EXPECT_EQ(TakeAlert(), "連れて行く");
    ASSERT_EQ(Bag().Count(), 1);
    // The item in the bag points to its pet by m_FriendId, not by its place in the list or its
    // kind.
    EXPECT_EQ(Bag()[0]->m_nFriendArrayIndex, rabbit->m_FriendId);
    Press("PetDetailMessage/PetInf/YesButton");
    // A pet already in the bag is refused, and the count stays at 1 instead of a second item being
    // added.
    EXPECT_EQ(TakeAlert(), "既にいる");
    EXPECT_EQ(Bag().Count(), 1);
    Restart();
    EXPECT_EQ(Bag().Count(), 1);
}

TEST_F(Pets, AReleaseFromTheListRebuildsItWithNothingSelected)
{
    StartNewGame();
    const Ref<FriendData> slime = Tame(kSlime);
    Tame(kRabbit);
    Tame(kDoll);
    // The slime's call item is put in the bag so that the release has something to clear there; an
    // item left behind would point to a pet that is gone.
    Bag().Add(slime->CreateCallItem());
    // Tame only changes memory. This save holds all three pets, and it is what the Restart at the
    // end reads back.
    SaveClass::DataSave();
    OpenList();
    Press(Entry(0));
    Press("PetInf/YesButton");
    Press("PetDetailMessage/PetInf/Care/ReleaseButton");
    Press("PetReleaseMessage/Yes");
    EXPECT_EQ(TakeAlert(), "逃がす");
    EXPECT_FALSE(Shown("PetDetailMessage"));
    EXPECT_TRUE(Bag().Empty());

    EXPECT_EQ(TextOf("PetList/NowMonsterNum"), "2");
    // The rabbit has moved from position 1 to 0. Tapping position 1 below must then select the
    // doll, which shows that the entries were rebuilt and not just hidden.
    EXPECT_EQ(TextOf(Entry(0) + "/SelectPetName"), "つのウサギ");
    EXPECT_FALSE(Shown(Entry(2)));
    EXPECT_FALSE(IsOn("PetInf/YesButton"));
    Press(Entry(1));
    EXPECT_EQ(TextOf("SelectPetMessage/PetInf/InfPetName"), "わら人形");

    Restart(); // a release waits for the next save
    EXPECT_EQ(Kept().Count(), 3);
}

TEST_F(Pets, ANameAndAColourAreSavedAtOnce)
{
    StartNewGame();
    const Ref<FriendData> slime = Tame(kSlime);
    OpenList();
    Press(Entry(0));
    Press("PetInf/YesButton");
    Press("PetDetailMessage/PetInf/Care/NameButton");
    Enter("NCMInput", "ぷるる");
    Press("NameChangeMessage/Yes");
    EXPECT_EQ(TextOf("PetDetailMessage/PetInf/InfPetName"), "ぷるる");
    // The prompt is closed, but the detail popup still needs the layer. It goes only after the
    // detail and then the list are closed, further down.
    EXPECT_TRUE(Shown("MessageCanvas"));

    Press("PetDetailMessage/PetInf/Care/ColorButton");
    scene::Require("ColorChangeMessage/Sliders/R/Slider")->Get<Slider>()->SetValue(0.25f);
    Wait();
    EXPECT_EQ(TextOf("ColorChangeMessage/Sliders/R/Value"), "25%");
    Press("ColorChangeMessage/Yes");
    Press("PetDetailMessage/PetInf/NoButton");
    Press("SelectPetMessage/PetInf/NoButton");
    EXPECT_FALSE(Shown("MessageCanvas"));

    // The test itself never saves, so the name and colour read back here were written by the two
    // prompts.
    Restart();
    EXPECT_EQ(Kept()[0]->m_FriendUnit->m_strName, "ぷるる");
    EXPECT_FLOAT_EQ(Kept()[0]->m_ColorR, 0.25f);
}

// As the player's prompts do, the pet's keeps asking until there is a name: one of nothing but spaces,
// narrow or wide, would leave the ally list and the log lines without it.
TEST_F(Pets, ANameOfNothingButSpacesIsRefused)
{
    StartNewGame();
    Tame(kSlime);
    SaveClass::DataSave();
    OpenList();
    Press(Entry(0));
    Press("PetInf/YesButton");
    Press("PetDetailMessage/PetInf/Care/NameButton");
    EXPECT_TRUE(TextOf("NameChangeMessage/NameRefused").empty());

    const std::filesystem::path save = DataFolder() / SaveClass::kPlayerFile;
    // The save is compared as raw file content, so a refused name that still reached the file
    // would show up.
    const std::string saved = files::Read(save);
    // The prompt stays open from one round to the next, so each blank is typed into the same
    // field.
    for (const char* blank : {"", "   ", "\u3000\u3000"}) { // U+3000, the full-width space
        Enter("NCMInput", blank);
        // Makes sure the field holds exactly this blank; otherwise the refusal could be due to
        // some other text.
        ASSERT_EQ(TextOf("NCMInput"), blank);
        Press("NameChangeMessage/Yes");
        EXPECT_TRUE(Shown("NameChangeMessage")) << '"' << blank << '"';
        EXPECT_EQ(TextOf("NameChangeMessage/NameRefused"), "名前を入力してください");
        EXPECT_EQ(Kept()[0]->m_FriendUnit->m_strName, "スライム");
        EXPECT_EQ(TextOf("PetDetailMessage/PetInf/InfPetName"), "スライム");
        EXPECT_EQ(files::Read(save), saved) << '"' << blank << '"';
    }

    // A space in front of real characters is allowed and is kept, not trimmed.
    Enter("NCMInput", "\u3000ぷるる");
    Press("NameChangeMessage/Yes");
    EXPECT_FALSE(Shown("NameChangeMessage"));
    EXPECT_EQ(TextOf("PetDetailMessage/PetInf/InfPetName"), "\u3000ぷるる");
    // Loads the file again instead of reading memory, which proves that the accepted name was
    // saved at once.
    EXPECT_EQ(SaveClass::DataLoad()->m_FriendArray[0]->m_FriendUnit->m_strName, "\u3000ぷるる");
}

// A summoned ally shows the same detail, but belongs to no one.
TEST_F(Pets, AnAllyThatIsNoPetKeepsItsNameAndCannotBeTakenOrReleased)
{
    StartRun();
    const Ref<FriendData> ally = AddAlly(Near(1, 0));
    GameMain::PetMonsterDisp(ally, false);
    Wait();
    EXPECT_FALSE(Shown("PetDetailMessage/PetInf/YesButton"));
    EXPECT_FALSE(Shown("PetDetailMessage/PetInf/Care/ReleaseButton"));
    Press("PetDetailMessage/PetInf/Care/NameButton");
    Enter("NCMInput", "ぷるる");
    Press("NameChangeMessage/Yes");
    // The prompt closes as it does for an accepted name, but the ally's name must stay as it was.
    EXPECT_FALSE(Shown("NameChangeMessage"));
    EXPECT_EQ(ally->m_FriendUnit->m_strName, "スライム");
    Press("PetDetailMessage/PetInf/NoButton");
    EXPECT_FALSE(GameButton::m_KeyStopFlg || Shown("MessageCanvas"));
}

} // namespace
