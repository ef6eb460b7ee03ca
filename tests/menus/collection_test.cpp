/*
 * Checks through taps what the collection pages show before and after something enters the save's
 * records. Each test starts a new game, changes a record through the game's update calls or by
 * writing to the save, and reads the texts back by object name. A record written directly while
 * its page is open is followed by the matching update flag on the menu, which asks the page to
 * take it in.
 */
#include "menus/collection/menu_collection.h"

#include "core/legend_data.h"
#include "support/dungeon_test.h"

#include <fmt/format.h>

namespace {

constexpr const char* kUnknown = "？？？";

class Collection : public DungeonTest {
protected:
    void SetUp() override { StartNewGame(); }

    void Open(int page)
    {
        Tap("UnderCollection");
        // Pages count from one and button names from zero, so page 1 taps
        // CollectionMenuButton_000.
        Tap(fmt::format("CollectionMenuButton_{:03}", page - 1));
        Wait(2);
    }
    static PlayerData& Save() { return *GameMain::m_PlayerData; }
};

TEST_F(Collection, ShowsAnItemOnceItIsRecorded)
{
    constexpr int kHelmet = 2502;
    const std::string entry = fmt::format("ICButton_{:03}", ItemData::GetFromMaster(kHelmet)->m_nMasterIndex);
    Open(MenuCollection::C_SUB_PAGE_ITM);
    Tap(entry);
    EXPECT_EQ(TextOf(entry + "/ICName"), kUnknown);
    // Joining the texts checks both at once: an empty name and a bonus of +0.
    EXPECT_EQ(TextOf("InfICName_front") + TextOf("InfICVitValue"), "+0");

    ItemData::ItemCollectionUpdate(ItemData::Create(kHelmet, false));
    Wait();
    EXPECT_EQ(TextOf(entry + "/ICName"), "角の兜");
    Tap(entry);
    EXPECT_EQ(TextOf("InfICName_front") + TextOf("InfICStrValue") + TextOf("InfICVitValue"), "角の兜+2+3");

    // An earlier id joins the record while another page is shown.
    Open(MenuCollection::C_SUB_PAGE_DRG);
    ItemData::ItemCollectionUpdate(ItemData::Create(0, false));
    Open(MenuCollection::C_SUB_PAGE_ITM);
    EXPECT_EQ(TextOf("ICButton_000/ICName"), "薬草");
    EXPECT_EQ(TextOf("ICButton_001/ICName"), kUnknown);
    // The helmet stays described although a lower id has entered the record since it was chosen.
    EXPECT_EQ(TextOf("InfICName_front"), "角の兜");
}

TEST_F(Collection, SkipsRecordedMonstersThatHaveNoEntry)
{
    *Save().m_MonsterRecord = {2, 1006};
    Open(MenuCollection::C_SUB_PAGE_MNS);
    // 1006 is recorded but gets no button, and must not disturb the entries that do.
    EXPECT_FALSE(Shown("MCButton_1006"));
    Tap("MCButton_001");
    EXPECT_EQ(TextOf("InfMCName_front") + TextOf("InfMCHpValue"), "0");

    *Save().m_MonsterRecord = {1, 2, 1005, 1006};
    // The page is open already, so the flag makes it take in the new record.
    MenuCollection::Instance()->m_MonsterUpdateFlg = true;
    Tap("MCButton_002");
    EXPECT_EQ(TextOf("MCButton_001/MCName"), "スライム");
    EXPECT_EQ(TextOf("InfMCName_front"), "つのウサギ");
    EXPECT_EQ(TextOf("InfMCHpValue") + " " + TextOf("InfMCMndValue"), "12 2");
}

TEST_F(Collection, ShowsOnlyWhatARecipeHasMade)
{
    Open(MenuCollection::C_SUB_PAGE_DRG);
    Tap("IDrugButton_000");
    EXPECT_EQ(TextOf("InfResultValue"), "");
    (*Save().m_DrugCollection)[0] = true;
    MenuCollection::Instance()->m_DrugUpdateFlg = true;
    Tap("IDrugButton_000");
    EXPECT_EQ(TextOf("IDrugButton_000/IDName") + TextOf("InfResultValue"), "薬草回復薬");

    (*Save().m_CookingCollection)[0][1] = true;
    Open(MenuCollection::C_SUB_PAGE_COC);
    Tap("ICookButton_000");
    Tap("ICookButton_001");
    EXPECT_TRUE(Shown("ICookButton_000/Outline") && !Shown("ICookButton_001/Outline")) << "the choice stays";
    EXPECT_EQ(TextOf("ICookButton_001/IFName"), kUnknown);
    EXPECT_EQ(TextOf("InfCookName"), "薬草");
    // A and B are the two dishes of the recipe. [0][1] alone was set, so B is named and A stays
    // hidden.
    EXPECT_EQ(TextOf("InfResultValue_A"), kUnknown);
    EXPECT_EQ(TextOf("InfResultValue_B"), "薬草がゆ");
}

TEST_F(Collection, GivesALegendsHintUntilItIsEarned)
{
    Open(MenuCollection::C_SUB_PAGE_LGD);
    Tap("LCButton_0000");
    EXPECT_TRUE(Shown("LCButton_0000/Outline"));
    EXPECT_EQ(TextOf("InfLCName"), kUnknown);
    EXPECT_EQ(TextOf("InfLCComment"), "「はじまりの洞穴」を踏破する。");

    LegendData::SetCollection(LegendData::C_TYPE_DUNGEON, 0);
    // The test raises no flag here: the open page shows the legend after a wait.
    Wait();
    EXPECT_EQ(TextOf("LCButton_0000/LCName"), "はじめの一歩");
    EXPECT_EQ(TextOf("InfLCComment"), "「はじまりの洞穴」を踏破した。\n小さな灯を手に、冒険が始まった。");
}

} // namespace
