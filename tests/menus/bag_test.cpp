/*
 * Works the bag page and the equipment detail through their buttons and then checks labels, stats,
 * bag and floor. StartNewGame gives the page as it is in town, StartRun the one in a dungeon,
 * where a used or thrown item also costs a turn. Bag entries are named by position, so once an
 * item is equipped, used or discarded the same number can mean another item.
 */
#include "item_menu_test.h"

#include "engine/scene/collider.h"
#include "menus/extra_button.h"
#include "menus/item/item_button.h"
#include "play/game_button.h"
#include "play/game_disp.h"

namespace {

using BagPage = ItemMenuTest;
using EquipmentDetail = ItemMenuTest;
using Ints = std::vector<int>;

// Positions are padded to three digits, so 7 gives ItemItemButton_007.
std::string Entry(int position)
{
    return fmt::format("ItemItemButton_{:03}", position);
}

TEST_F(BagPage, EquipsAndUnequips)
{
    StartNewGame();
    // SetDispDataEquipe makes the page hide the price, though the gain in strength is still shown.
    GiveItem(kSteelSword)->SetDispDataEquipe();
    const int bareStr = Player()->m_clsRealStatus->m_nStr;
    Open(kBagRow);
    EXPECT_EQ(TextOf("ITBagItemNumValue") + TextOf("ITBagItemNumMax"), "1/20");
    EXPECT_FALSE(IsOn("EquipeButton"));

    Press(Entry(0));
    EXPECT_EQ(TextOf("InfBagPriceValue"), "???");
    EXPECT_EQ(ColorOf("InfItemName"), (Color{1, 0.2f, 0.2f, 1}));
    EXPECT_EQ(TextOf("ITStrValue") + TextOf("DiffStrValue"), "+12(+12)");
    Press("EquipeButton");
    EXPECT_EQ(TextOf("ITRightValue"), "鋼の剣");
    EXPECT_EQ(Player()->m_clsRealStatus->m_nStr, bareStr + 12);
    EXPECT_FALSE(Shown(Entry(0)));

    Press("ITRightButton");
    EXPECT_TRUE(Shown("ITRightButton/Outline"));
    EXPECT_FALSE(Shown("ITLeftButton/Outline"));
    Press("ReleaseButton");
    EXPECT_EQ(TextOf("ITRightValue"), "なし");
    EXPECT_EQ(TextOf(Entry(0) + "/ITBagItemName"), "鋼の剣");
    EXPECT_EQ(Player()->m_clsRealStatus->m_nStr, bareStr);
    EXPECT_FALSE(Shown("ITRightButton/Outline")) << "nothing is chosen once it is off";
    EXPECT_FALSE(Shown("ReleaseButton"));
    EXPECT_TRUE(Shown("EquipeButton"));

    // 外す covers 装備, and a switched-off button lets what lies beneath show through.
    Press("ITLeftButton");
    EXPECT_TRUE(Shown("ReleaseButton") && !IsOn("ReleaseButton"));
    EXPECT_FALSE(Shown("EquipeButton"));
}

TEST_F(BagPage, ComparesAnItemWithWhatItWouldReplace)
{
    // Each row gives what is worn, the item looked at and the change in stats that wearing it
    // would bring.
    struct Case {
        std::map<int, int> worn; // by slot
        int item;
        int str, vit, dex;
    };
    StartNewGame();
    // A sword goes to a free hand if there is one, so beside the wooden sword the steel one adds
    // its full 12. With a shield in the other hand it replaces the wooden sword instead: 12 - 3 =
    // 9. The great sword, worth 29, takes both hands: replacing it costs 12 - 29 = -17, and taking
    // it up gives 29 - 3 = 26 less the shield's 1 vitality. Rings follow the same rule with their
    // two slots, and a herb changes nothing.
    for (const Case& c : {
             Case{{{0, kWoodSword}}, kSteelSword, 12, 0, 0},
             {{{0, kWoodSword}, {1, kShield}}, kSteelSword, 9, 0, 0},
             {{{0, kGreatSword}}, kSteelSword, -17, 0, 0},
             {{{0, kWoodSword}, {1, kShield}}, kGreatSword, 26, -1, 0},
             {{{2, kHelmet}}, kHelmet, 0, 0, 0},
             {{{5, kRing}}, kRing, 0, 0, 3},
             {{{5, kRing}, {6, kRing}}, kRing, 0, 0, 0},
             {{{0, kGreatSword}}, kHerb, 0, 0, 0},
         }) {
        // Takes off everything the row before put on. The bag is not emptied, so the item in
        // question is its last one, and the count in the failure message is the number of the row.
        Player()->m_arrEquipe = Array<Ref<ItemData>>(GameMain::C_EQUIPE_NUM);
        for (const auto& [slot, item] : c.worn)
            Equip(item, slot);
        GiveItem(c.item);
        const Ref<Status> gain = MenuItemDisp::GetDiffStatus(Bag().Count() - 1, MenuItemDisp::kBagSide);
        EXPECT_EQ((Ints{gain->m_nStr, gain->m_nVit, gain->m_nDex}), (Ints{c.str, c.vit, c.dex})) << Bag().Count();
    }
}

TEST_F(BagPage, OffersInTownOnlyWhatWorksThere)
{
    struct Case {
        int item;
        bool use, equip;
    };
    // The bag keeps this order, so the index of a row is also the position of its entry.
    const List<Case> cases{{kHerb, false, false}, {kHolyWater, true, false}, {kBox, true, false},
                           {6001, true, false},   {kFang, false, false},     {kRing, false, true}};
    StartNewGame();
    for (const Case& c : cases)
        GiveItem(c.item);
    // Worn and not in the bag, it gives the holy water something to work on without shifting the
    // entries.
    const Ref<ItemData> cursed = WithTraits(Equip(kWoodSword), {kCurse});
    Open(kBagRow);
    for (int i = 0; i < cases.Count(); ++i) {
        SCOPED_TRACE(cases[i].item);
        Press(Entry(i));
        EXPECT_EQ(IsOn("UseButton"), cases[i].use);
        for (const char* button : {"EquipeButton", "UpgradeButton", "DetailButton"})
            EXPECT_EQ(IsOn(button), cases[i].equip) << button;
        EXPECT_TRUE(IsOn("BankButton") && IsOn("SelButton"));
    }
    EXPECT_FALSE(Shown("TrashButton") || Shown("ThrowButton"));

    // Entry 1 is the holy water. Using it lifts the curse from the worn sword and uses the water
    // up, which leaves five of six items.
    Press(Entry(1));
    Press("UseButton");
    EXPECT_FALSE(cursed->IsCursed());
    EXPECT_EQ(TextOf("ITBagItemNumValue"), "5");
}

TEST_F(BagPage, SortsByHandAndByItself)
{
    // The first press picks an item up and the second puts it in front of the entry pressed: 1
    // onto 3 gives 0, 2, 1, 3, 4. Pressing the same entry twice moves nothing.
    struct Case {
        int from, to;
        Ints order;
    };
    StartNewGame();
    for (int id = 0; id < 5; ++id)
        GiveItem(id);
    Open(kBagRow);
    Press("ManualSortButton");
    for (const Case& c : {Case{1, 3, {0, 2, 1, 3, 4}}, {3, 1, {0, 3, 1, 2, 4}}, {2, 2, {0, 1, 2, 3, 4}}}) {
        Press(Entry(c.from));
        Press(Entry(c.to));
        EXPECT_EQ(Ids(Bag()), c.order);
        // Puts the ids back in order for the next row. Manual sorting stays on, as it was switched
        // on only once, before the loop.
        Press("SortButton");
        EXPECT_EQ(Ids(Bag()), (Ints{0, 1, 2, 3, 4}));
    }

    // An equipment slot is not a bag position.
    scene::Require("ITBodyButton")->Get<ExtraButton>()->EquipeItemSelect();
    // If the slot had counted as the item picked up, this press would be the second one and could
    // move something.
    Press(Entry(0));
    EXPECT_EQ(Ids(Bag()), (Ints{0, 1, 2, 3, 4}));

    // Opening the page again ends manual sorting.
    Open(kBagRow);
    EXPECT_FALSE(Shown("SortFilterPanel") || Shown("SortingInformation"));
}

TEST_F(BagPage, StaysScrolledWhenItsListIsBuiltAnew)
{
    StartNewGame();
    Fill(Bag(), 20, kRing);
    Open(kBagRow);
    // So far down that the list has to scroll. Equipping this ring then leaves 19 entries, and
    // entry 12, looked up again by name, must be at the same height as before.
    Press(Entry(15));
    Wait(30);
    const Vec2 place = scene::Require(Entry(12))->WorldPosition();
    Press("EquipeButton");
    EXPECT_NEAR(scene::Require(Entry(12))->WorldPosition().y, place.y, 0.5);
}

TEST_F(BagPage, TakesOnlyAShortPressOnATimedEntry)
{
    StartNewGame();
    GiveItem(kHerb);
    Open(kBagRow);
    const Handle<Object> entry = scene::Require(Entry(0));
    // The plain button is switched off so that only ItemButton, through its collider, can answer
    // the press.
    entry->Get<Button>()->SetInteractable(false);
    entry->Add<BoxCollider>();
    entry->Add<ItemButton>();
    const Vec2 point = entry->WorldRect().Centre();
    // The long press comes first, since a name left by the short one would hide that the long one
    // had chosen nothing.
    for (const auto& [frames, name] : {std::pair{20, ""}, {3, "薬草"}}) {
        PressAt(point);
        Wait(frames);
        Release();
        EXPECT_EQ(TextOf("InfItemName"), name);
    }
}

TEST_F(BagPage, UsesDiscardsAndThrowsInARun)
{
    StartRun();
    GiveItem(kPotion);
    GiveItem(kFang);
    Equip(kSteelSword);
    Player()->m_clsRealStatus->m_nNowHp = 1;

    OpenBagInRun();
    EXPECT_FALSE(Shown("BankButton") || Shown("SelButton") || Shown("UpgradeButton"));
    // Entry 1 is the fang. Discarding it puts it under the player and keeps the menu open, while
    // using or throwing an item ends the turn.
    Press(Entry(1));
    Press("TrashButton");
    EXPECT_EQ(Map()->Cell(Near(0, 0)).m_Item->Item()->m_nItemId, kFang);
    EXPECT_TRUE(Logged("獣の牙を捨てた"));
    EXPECT_EQ(GameMain::m_gameMode, GameMain::C_MODE_DGNMENU);
    EXPECT_FALSE(IsOn("TrashButton") || IsOn("ThrowButton")) << "nothing is chosen once it is gone";

    Press(Entry(0));
    Tap("UseButton");
    FinishTurn();
    EXPECT_GT(Hp(Player()), 10);
    EXPECT_TRUE(Bag().Empty());

    const int armedStr = Player()->m_clsRealStatus->m_nStr;
    OpenBagInRun();
    // An item can be thrown straight from the hand that holds it, and the stats have to lose its
    // 12 strength. With the fang that makes two items on the floor.
    Press("ITRightButton");
    Tap("ThrowButton");
    EXPECT_EQ(GameMain::m_gameMode, GameMain::C_MODE_DUNGEON);
    EXPECT_TRUE(GameDisp::m_EnemyTurn);
    FinishTurn();
    EXPECT_EQ(Player()->m_clsRealStatus->m_nStr, armedStr - 12);
    EXPECT_EQ(Map()->m_ItemArray.Count(), 2);
}

TEST_F(BagPage, PartsWithNeitherACursedItemNorAnEmptySlot)
{
    StartRun();
    GiveItem(kHerb);
    WithTraits(Equip(kWoodSword), {kCurse});
    OpenBagInRun();
    for (const char* button : {"TrashButton", "ThrowButton"}) {
        Press("ITRightButton");
        Press(button);
        EXPECT_EQ(TakeAlert(), "呪われている");
        // An empty slot gives neither an alert nor a turn. The checks after the loop show that
        // nothing was moved and the menu stayed open.
        Press("ITLeftButton");
        Press(button);
    }
    EXPECT_TRUE(Player()->m_arrEquipe[UnitData::C_EQP_RIGHT]);
    EXPECT_EQ(Bag().Count(), 1);
    EXPECT_TRUE(Map()->m_ItemArray.Empty());
    EXPECT_EQ(GameMain::m_gameMode, GameMain::C_MODE_DGNMENU);
}

TEST_F(BagPage, LosesWhatIsDiscardedWithNoFreeCell)
{
    // The only floor cell already has the herb on it, so the fang finds no place and is gone for
    // good.
    StartRun({"#######", "#######", "#######", "###@###", "#######", "#######", "#######"});
    AddItem(At('@'), kHerb);
    GiveItem(kFang);
    OpenBagInRun();
    Press(Entry(0));
    Press("TrashButton");
    EXPECT_TRUE(Logged("獣の牙は床に落ちて消滅した"));
    EXPECT_TRUE(Bag().Empty());
    EXPECT_EQ(Map()->m_ItemArray.Count(), 1);
}

TEST_F(EquipmentDetail, ShowsStatsDifferencesAndTraits)
{
    StartNewGame();
    // One upgrade takes the great sword from 29 strength to 30, which the differences below are
    // measured against.
    Equip(kGreatSword)->Upgrade(1);
    const Ref<ItemData> sword = WithTraits(GiveItem(kSteelSword), {kMight});
    // Two places for traits, one of them used: the three rows then read as the trait, a free place
    // and a place that cannot be had.
    sword->m_nSlotNum = 2;
    sword->m_nUpgradeLimit = 9;
    sword->Upgrade(3);
    Open(kBagRow);
    Press(Entry(0));
    Press("DetailButton");

    EXPECT_EQ(TextOf("EquipeDetailMessage/ItemInfPanel/InfItemName"), "鋼の剣+3");
    EXPECT_EQ(TextOf("UpgradeLabel/Value"), "3 / 9");
    EXPECT_EQ(TextOf("SelLabel/Value"), "187G");
    // The present value is 12, plus 3 for the upgrades and 2 for the trait, and 17 - 30 = -13. The
    // base values leave out upgrades and traits on both sides: 12 - 29 = -17.
    EXPECT_EQ(TextOf("NowStStPanel/StrLabel/Value") + TextOf("NowStStPanel/StrLabel/Diff"), "+17(-13)");
    EXPECT_EQ(TextOf("BaseStStPanel/StrLabel/Value") + TextOf("BaseStStPanel/StrLabel/Diff"), "+12(-17)");
    EXPECT_EQ(ColorOf("NowStStPanel/StrLabel/Diff"), (Color{1, 0, 0, 1}));
    EXPECT_EQ(TextOf("Type0Label/Value") + TextOf("Type1Label/Value") + TextOf("Type2Label/Value"),
              "力なし特性追加不可");

    PressAt(Aim("Type0Label"));
    // The explanation needs a longer hold than this, and goes away on release.
    Wait(4);
    EXPECT_FALSE(Shown("DSkillComment"));
    Wait();
    EXPECT_EQ(TextOf("DSkillCommentText"), "STRが2上がる。");
    Release();
    EXPECT_FALSE(Shown("DSkillComment"));

    Press("EquipeDetailMessage/Close");
    EXPECT_FALSE(Shown("MessageCanvas") || GameButton::m_KeyStopFlg);
}

TEST_F(EquipmentDetail, HidesUnidentifiedTraitsAndKeepsTheLockOfADialogBeneath)
{
    StartRun();
    const Ref<ItemData> sword = WithTraits(GiveItem(kSteelSword), {kCurse});
    sword->SetDispDataEquipe();
    // This dialog locks the keys first. Closing the detail above it must leave that lock in place,
    // whereas in the test before, with nothing beneath, the keys come free.
    GameMain::SelectMessageDisp(GameMain::RELEASE);
    GameMain::EquipeDetailDisp(sword);
    Wait();

    const Handle<Object> row = scene::Require("EquipeTypePanel/Type0Label");
    EXPECT_EQ(TextOf(row->Find("Value")), "？？？");
    PressAt(Aim(row));
    // Longer than the 4 frames tried on a known trait, but a hidden one must not explain itself at
    // all.
    Wait(10);
    EXPECT_FALSE(Shown("DSkillComment"));
    Release();

    Press("EquipeDetailMessage/Close");
    EXPECT_TRUE(Shown("BreakMessage"));
    EXPECT_TRUE(GameButton::m_KeyStopFlg);
}

} // namespace
