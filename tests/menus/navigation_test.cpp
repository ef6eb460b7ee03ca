/*
 * Taps through the menus as a player would and checks where each tap leads. The Navigation tests
 * follow the page through GameMain's state: m_gameMode tells town menu, dungeon menu and floor
 * apart, m_dispMode holds the open tab and m_dispSubMode its page, with 0 for the base page. The
 * Tutorial tests open lesson popups directly and follow their Next buttons, then compare the
 * pictures in the lesson templates with those of the dungeon screen. Each test starts its own game
 * or run first, and Press waits after its tap, so the state can be read straight after it.
 */
#include "town_test.h"

#include "core/popups.h"
#include "engine/resources/resources.h"
#include "engine/resources/template.h"
#include "engine/ui/image.h"
#include "menus/character/menu_character.h"
#include "menus/item/menu_item_disp.h"
#include "play/game_button.h"

#include <filesystem>
#include <set>

namespace {

using Navigation = TownTest;

// These numbers serve twice: as the index into m_MenuName that gives a tab's button name, and as
// the value expected in m_dispMode while that tab is open.
constexpr int kCharacter = GameMain::C_MENU_DISP_CHR;
constexpr int kItem = GameMain::C_MENU_DISP_ITM;
constexpr int kOther = GameMain::C_MENU_DISP_OTH;

// Builds the same row name that TownTest::Open taps, padded to three digits, so row 4 ends in
// "MenuButton_004". Having the name alone lets a test read a row's label, or tap it without
// tapping the tab again.
std::string Row(int menu, int row)
{
    return fmt::format("{}MenuButton_{:03}", GameMain::m_MenuName[menu], row);
}

TEST_F(Navigation, EveryPageOfTheTownIsReachedByTaps)
{
    StartNewGame();
    // The journey's result is compared as one text with a title per line, so a page that is
    // missing, added or out of order fails the test.
    EXPECT_EQ(PlayJourney("town-tour.txt"),
              "キャラクター\nステータス\n能力の説明\n名前の変更\n見た目\n職業\n職業の詳細\n"
              "装備スキル\nスキル選択\nスキルの絞り込み\n"
              "その他\nオプション\n画面設定\nクレジット\nライセンス\n"
              "行き先を選ぶ\nはじまりの洞穴\n出現するモンスター\n見つかるアイテム\n");
    EXPECT_FALSE(Shown("MessageCanvas"));
}

TEST_F(Navigation, ALockedRowSaysSoAndHidesItsName)
{
    StartNewGame();
    Press("UnderCharacter");
    EXPECT_EQ(TextOf(Row(kCharacter, 4) + "/ButtonName_before"), "？？？");
    // Sounds recorded before this point are dropped, because the whole list is compared below and
    // must hold just the one made by the locked row.
    host.effects.Clear();
    Press(Row(kCharacter, 4));
    EXPECT_EQ(host.effects, List<std::string>{"system23"});
    EXPECT_EQ(TakeAlert(), "使用不可");
    EXPECT_FALSE(Shown("SelectPetMessage"));

    // Unlock changes only the job's select flag. The tab is not tapped again, so the row has to
    // pick up its real name while the page stays open.
    Unlock(Job::C_BTN_JOB_TAMER);
    Wait();
    EXPECT_EQ(TextOf(Row(kCharacter, 4) + "/ButtonName_before"), "仲間");
    Press(Row(kCharacter, 4));
    EXPECT_TRUE(Shown("SelectPetMessage"));
    Press("SelectPetMessage/PetInf/NoButton");

    // The gold bank is never locked.
    Press("UnderItem");
    EXPECT_EQ(TextOf(Row(kItem, 3) + "/ButtonName_before"), "銀行");
    // Row 4 of this tab is still masked, which shows that the unlock above opened one row and not
    // all of them.
    EXPECT_EQ(TextOf(Row(kItem, 4) + "/ButtonName_before"), "？？？");
    Press(Row(kItem, 3));
    EXPECT_TRUE(Shown("GoldBankMessage"));
}

TEST_F(Navigation, TheReturnButtonClimbsOneLevel)
{
    // The taps start from the tab's base page and must end on page; one Return from there must
    // lead to above. The first case goes through the job page to its detail, so its Return ends on
    // C_SUB_PAGE_JOB and not on 0.
    struct Case {
        int menu;
        List<std::string> taps;
        int page;
        int above;
    };
    StartNewGame();
    EXPECT_FALSE(IsOn("ReturnButton"));
    Back(); // does nothing on a base page
    Wait(2);
    EXPECT_EQ(GameMain::m_dispSubMode, 0);
    for (const Case& c : {
             Case{kCharacter,
                  {Row(kCharacter, 1), "InfJobDetailButton"},
                  MenuCharacter::C_SUB_PAGE_JOB_DTL,
                  MenuCharacter::C_SUB_PAGE_JOB},
             {kCharacter,
              {Row(kCharacter, 2), "SelectButton"},
              MenuCharacter::C_SUB_PAGE_SKL_SLT,
              MenuCharacter::C_SUB_PAGE_SKL},
             {kCharacter, {Row(kCharacter, 1)}, MenuCharacter::C_SUB_PAGE_JOB, 0},
             {kCharacter, {Row(kCharacter, 3)}, MenuCharacter::C_SUB_PAGE_IMG, 0},
             {kItem, {Row(kItem, 1)}, 2, 0},
             {kOther, {Row(kOther, 2)}, 3, 0},
         }) {
        // The first two cases end on a sub page, yet the next one taps a row of the base page. The
        // tap on the tab therefore has to lead back to page 0, even when that tab is already open.
        Press(fmt::format("Under{}", GameMain::m_MenuName[c.menu]));
        for (const std::string& tap : c.taps)
            Press(tap);
        // An assertion, since the checks of the Return button mean nothing if the taps did not
        // arrive.
        ASSERT_EQ(GameMain::m_dispSubMode, c.page);
        EXPECT_TRUE(IsOn("ReturnButton"));
        Press("ReturnButton");
        EXPECT_EQ(GameMain::m_dispMode, c.menu);
        EXPECT_EQ(GameMain::m_dispSubMode, c.above) << c.menu << " " << c.page;
    }
    // The same climb once more through Back() instead of the button on the screen. It must stop at
    // the base page and stay in the menu mode.
    Open(kCharacter, 0);
    Back();
    Wait(3);
    EXPECT_EQ(GameMain::m_dispSubMode, 0);
    EXPECT_EQ(GameMain::m_gameMode, GameMain::C_MODE_MENU);
}

TEST_F(Navigation, InARunTheMenusLeadBackToTheFloor)
{
    StartRun();
    // The ally is here for the check of its destination further down.
    const Ref<FriendData> ally = AddAlly(Near(1, 0));
    Press(GameMain::m_DungeonMenuButton);
    EXPECT_EQ(GameMain::m_gameMode, GameMain::C_MODE_DGNMENU);
    EXPECT_EQ(GameMain::m_dispMode, kItem);
    EXPECT_EQ(GameMain::m_dispSubMode, MenuItemDisp::C_SUB_PAGE_BAG);
    Press("UnderDungeon");
    EXPECT_EQ(GameMain::m_gameMode, GameMain::C_MODE_DUNGEON);
    EXPECT_FALSE(Shown("DungeonMenuButton_000"));

    // The character menu opens on the status and goes straight back.
    Press(GameMain::m_DungeonMenuButton);
    Press("UnderCharacter");
    // In a run this tab has no base page in between, which is why one Return is enough to reach
    // the floor.
    EXPECT_EQ(GameMain::m_dispSubMode, MenuCharacter::C_SUB_PAGE_STS);
    EXPECT_FALSE(Shown("CRJobPanel/Button"));
    // A destination is set by hand so that its loss can be seen: the way back to the floor has to
    // clear it. Without this line the check below could pass with nothing cleared.
    ally->m_FriendUnit->m_MotionDst = Near(2, 0);
    Press("ReturnButton");
    EXPECT_EQ(GameMain::m_gameMode, GameMain::C_MODE_DUNGEON);
    EXPECT_FALSE(ally->m_FriendUnit->m_MotionDst);

    // The other menu climbs to its base page first.
    Press(GameMain::m_DungeonMenuButton);
    Press("UnderOther");
    Press(Row(kOther, 0));
    Press("ReturnButton");
    EXPECT_EQ(GameMain::m_gameMode, GameMain::C_MODE_DGNMENU);
    // The first Return only climbs from the row's page to page 0 and stays in the dungeon menu;
    // the second one leaves the menu.
    EXPECT_EQ(GameMain::m_dispSubMode, 0);
    Press("ReturnButton");
    EXPECT_EQ(GameMain::m_gameMode, GameMain::C_MODE_DUNGEON);

    // On the floor it offers to give up.
    Press("ReturnButton");
    EXPECT_TRUE(Shown("SurrenderMessage"));
    Press("SurrenderMessage/No");
    // Declining must also lift the key stop, or the player would be back on the floor with the
    // flag still set.
    EXPECT_FALSE(GameButton::m_KeyStopFlg);
}

} // namespace

namespace {

using Tutorial = TownTest;

// Finds the lesson page by its name prefix, so other active popups under the message object are
// passed over. The null handle it returns when no page is open is what ends the loop in the test
// below.
Handle<Object> ShownPage()
{
    for (const Handle<Object>& popup : GameMain::m_MessageObject->Children())
        if (popup->IsActive() && popup->Name().starts_with("tuto"))
            return popup;
    return nullptr;
}

// Each page names the next; a page reached from page n is called "tuto" + n.
TEST_F(Tutorial, EachChainRunsToItsLastPageAndUnlocks)
{
    // first is the number of the template that opens the chain, and titles are the headings
    // expected in order. The chains follow one another without gaps: the one from 1 has three
    // pages, so the next begins at 4.
    struct Case {
        int first;
        List<std::string> titles;
    };
    StartNewGame();
    for (const Case& c : {Case{0, {"さらに奥へ"}},
                          {1, {"歩き方", "戦い方", "アイテムと階段"}},
                          {4, {"スタミナと空腹", "スキルと飛び道具"}},
                          {6, {"迷宮を探る", "街へ帰る", "職業を極める"}}}) {
        popups::Open(fmt::format("Tutorial/tuto{}", c.first), fmt::format("tuto{}", c.first));
        List<std::string> titles, names;
        // Looks the page up again after each tap on Next, until none is open. The last page's Next
        // must close it, or the loop would not end.
        for (Handle<Object> page; (page = ShownPage());) {
            titles.Add(TextOf(page->Find("Title")));
            names.Add(page->Name());
            Press(page->Find("Next"));
        }
        EXPECT_EQ(names[0], fmt::format("tuto{}", c.first));
        // The third page is the first whose name differs. In the chain from 1, page 1 is opened as
        // "tuto1", page 2 is reached from page 1 and is also "tuto1", and page 3 is reached from
        // page 2 and is "tuto2", which is first + 1.
        if (names.Count() > 2) {
            EXPECT_EQ(names[2], fmt::format("tuto{}", c.first + 1));
        }
        EXPECT_EQ(titles, c.titles) << c.first;
        EXPECT_FALSE(GameButton::m_KeyStopFlg || Shown("MessageCanvas")) << c.first;
    }

    // Over an item-select dialog the layer stays for the dialog.
    Unlock(Job::C_BTN_JOB_TAMER);
    Open(kCharacter, 4);
    popups::Open("Tutorial/tuto0", "tuto0");
    Press("tuto0/Next");
    EXPECT_TRUE(Shown("SelectPetMessage") && Shown("MessageCanvas"));
}

// Collects the sprite paths of an object and everything below it. An object without an image or
// sprite adds nothing itself, but its children are still visited; the set drops repeats.
void AddPictures(const Handle<Object>& object, std::set<std::string>& paths)
{
    if (const Handle<Image> image = object->Get<Image>(); image && image->GetSprite())
        paths.insert(image->GetSprite().Path());
    for (const Handle<Object>& child : object->Children())
        AddPictures(child, paths);
}

// A new player looks on the floor's screen for each button that a lesson pictures.
TEST_F(Tutorial, TheLessonsPictureOnlyButtonsThatTheFloorShows)
{
    StartNewGame();
    std::set<std::string> shown, pictured;
    const std::filesystem::path ui = resources::File("ui");
    for (const auto& file : std::filesystem::recursive_directory_iterator(ui)) {
        // Turns a file into the name Instantiate takes: relative to the ui folder and without
        // extension, as in "Tutorial/tuto0". The check for .xml has to ask file.path(), because
        // path has already lost its extension.
        std::string path = file.path().lexically_relative(ui).replace_extension();
        if (file.path().extension() != ".xml")
            continue;
        const bool lesson = path.starts_with("Tutorial/");
        if (!lesson && !path.starts_with("Prefab/DungeonUI/"))
            continue;
        const Handle<Object> object = Instantiate(path);
        AddPictures(object, lesson ? pictured : shown);
        // The object is built only to read its pictures, so it goes before the next template is
        // built.
        Destroy(object);
    }
    for (const std::string& path : pictured) {
        // Only the pad pictures are compared; a lesson may show other images that the dungeon
        // screen lacks.
        if (path.starts_with("image/UI/pad_")) {
            EXPECT_TRUE(shown.contains(path)) << path;
        }
    }
}

} // namespace
