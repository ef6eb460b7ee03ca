// The bank, the shop, upgrades and the gold bank.
#include "item_menu_test.h"

#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "play/game_button.h"

namespace {

using BankPage = ItemMenuTest;
using ShopPage = ItemMenuTest;
using GoldBank = ItemMenuTest;
using Ints = std::vector<int>;

// Shared by both directions of a bank move: the tests expect it for a bag with no place left and
// for a bank that already holds a hundred items.
constexpr const char* kNoRoom = "移動できません";
constexpr const char* kNoMoney = "お金が足りません";

// Past the field's own filter, which takes digits only.
void ForceText(const char* field, std::string_view text)
{
    // Lets a test feed "-5", "x" or an empty text, so that the page's own handling of such counts
    // and sums is exercised rather than the filter's.
    scene::Require(field)->Get<InputField>()->SetText(text);
}

// Items move one by one in list order, and the first refusal ends the move. What went before it
// stays moved, so the box and the potion arrive while the fang, which comes after the refused
// herb, stays in the bag.
TEST_F(BankPage, MovesTickedItemsUntilOneIsRefused)
{
    StartNewGame();
    GiveItem(kBox)->m_arrBox.Add(ItemData::Create(kHerb, false));
    GiveItem(kPotion);
    // This index is what sets the herb apart from the potion and makes the bank refuse it, with an
    // alert of its own rather than the one for lack of room.
    GiveItem(kHerb)->m_nFriendArrayIndex = 7;
    GiveItem(kFang);
    Open(kBankRow);
    Press("ITBKAllBankButton");
    Press("ITBKBankButton");
    EXPECT_EQ(TakeAlert(), "倉庫移動不可");

    Restart();
    EXPECT_EQ(Ids(Bag()), (Ints{kHerb, kFang}));
    ASSERT_EQ(Ids(Bank()), (Ints{kBox, kPotion}));
    // The herb went in with the box but is not in it any more: a box that is moved to the bank
    // loses its contents.
    EXPECT_TRUE(Bank()[0]->m_arrBox.Empty());

    // Fill tops a list up to the given count, so the two items left in the bag become 19 and
    // exactly one place of the 20 is free.
    Fill(Bag(), 19, kHerb);
    Open(kBankRow);
    // Sorting puts the potion ahead of the box. Without it the box, first in the bank until now,
    // would take the last free place and the potion would be the one refused.
    Press("BankSortButton");
    Press("BankBankButton_000/MoveCheck");
    Press("BankBankButton_001/MoveCheck");
    Press("ITBKGetButton");
    EXPECT_EQ(TakeAlert(), kNoRoom);
    EXPECT_EQ(Bag().Last()->m_nItemId, kPotion);
    EXPECT_EQ(Ids(Bank()), Ints{kBox});
}

// Counts the bank up to its limit along both routes: 98 herbs, then the sword from the hand makes
// 99, the potion makes 100, and the box is refused first by the bank page and then by the bag
// page.
TEST_F(BankPage, HoldsAHundredItemsByEitherMove)
{
    StartNewGame();
    Fill(Bank(), 98, kHerb);
    GiveItem(kPotion);
    GiveItem(kBox)->m_arrBox.Add(ItemData::Create(kHerb, false));
    // Read before the sword is equipped, so that the later comparison proves that sending a worn
    // item to the bank also takes its bonus away.
    const int bareStr = Player()->m_clsRealStatus->m_nStr;
    Equip(kSteelSword);

    Open(kBagRow);
    Press("ITRightButton");
    Press("BankButton");
    EXPECT_EQ(Player()->m_clsRealStatus->m_nStr, bareStr);

    Open(kBankRow);
    Press("ITBKAllBankButton");
    Press("ITBKBankButton");
    EXPECT_EQ(TakeAlert(), kNoRoom);
    EXPECT_EQ(TextOf("ITBankBankItemNumValue") + TextOf("ITBankBankItemNumMax"), "100/100");

    Open(kBagRow);
    // The potion has gone, so the box now stands at position 0 of the bag.
    Press("ItemItemButton_000");
    Press("BankButton");
    EXPECT_EQ(TakeAlert(), kNoRoom);

    Restart();
    EXPECT_EQ(Bank()[98]->m_nItemId, kSteelSword);
    // A refused box keeps its herb. Emptying it before checking for room would lose the contents
    // without moving anything.
    EXPECT_EQ(Bag()[0]->m_arrBox.Count(), 1);
}

// Buttons are numbered from 000 again on each page, so on the second page button 000 has to mean
// bank position 50. The steel sword sits there between herbs and a fang, which makes an offset
// that is wrong by one or by a page show up in the name, the price or the remaining items.
TEST_F(BankPage, WorksOnItsSecondPage)
{
    StartNewGame();
    Fill(Bank(), 50, kHerb);
    Fill(Bank(), 51, kSteelSword);
    Fill(Bank(), 52, kFang);
    Open(kBankRow);
    Press("ItemBank/Dropdown");
    Press("Choice_1");
    EXPECT_EQ(TextOf("ItemBank/Dropdown/Label"), "51～100");

    Press("BankBankButton_000");
    EXPECT_EQ(TextOf("InfBankName"), "鋼の剣");
    EXPECT_EQ(scene::Require("BankBankButton_000")->Get<Image>()->GetColor(), kWhite);
    Press("DetailButton");
    Press("EquipeDetailMessage/Close");

    Press("BankBankButton_000/MoveCheck");
    Press("ITBKSelButton");
    // The sale has just removed the selected item. The upgrade button must then leave the bank
    // page open instead of going on with a position that now holds the fang.
    Press("ITBKUpGradeButton");
    EXPECT_TRUE(Shown("ItemBank")) << "nothing is selected any more";

    Restart();
    // 187 is what a steel sword sells for. Selling position 0 of the whole bank instead of
    // position 50 would have brought in the price of a herb.
    EXPECT_EQ(Gold(), 187);
    EXPECT_EQ(Bank().Count(), 51);
    EXPECT_EQ(Bank().Last()->m_nItemId, kFang);
}

// Walks one purchase at a time into each refusal. The bag starts with 18 of 20 places taken and
// the gold covers exactly one herb at 40.
TEST_F(ShopPage, SellsWhileThereIsGoldAndRoom)
{
    StartNewGame();
    Fill(Bag(), 18, kFang);
    Gold() = 40;
    Open(kShopRow);
    Press("BagShopButton_000");
    Press("ITSPBuyButton");
    EXPECT_EQ(Gold(), 40) << "what is in the bag is not for sale";

    Press("ShopShopButton_000");
    EXPECT_EQ(TextOf("InfShopPriceLabelB") + TextOf("InfShopPriceValue"), "買値40G");
    Press("ITSPBuyButton");
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(TextOf("BagShopButton_018/ITShopItemName"), "薬草");
    Press("ITSPBuyButton");
    EXPECT_EQ(TakeAlert(), kNoMoney);

    // Enough for two herbs, so the second refusal can only come from the bag: the first purchase
    // leaves 60 gold, still more than the price, but fills the twentieth place.
    Gold() = 100;
    Press("ITSPBuyButton");
    Press("ITSPBuyButton");
    EXPECT_EQ(TakeAlert(), "持ち物がいっぱい");

    Restart();
    EXPECT_EQ(Gold(), 60);
    EXPECT_EQ(Bag().Count(), 20);
    EXPECT_TRUE(GameMain::m_PlayerData->m_ItemRecord->Contains(kHerb));
}

// Sells by ticks on the shop page, by selection on the bag page and finally by ticking everything,
// adding up the gold on the way. The bag shrinks with each sale, so the positions used later
// depend on the sales before them.
TEST_F(ShopPage, BuysTheTickedItemsAndTheBagPagesSelection)
{
    StartNewGame();
    for (const int id : {kHerb, kPotion, kFang, kWoodSword, kSteelSword})
        GiveItem(id);
    Equip(kShield, UnitData::C_EQP_LEFT);
    Open(kShopRow);
    // Selling 0, 2 and 4 together checks that removing one ticked item does not shift the others:
    // herb, fang and steel sword must go, while potion and wooden sword stay.
    for (const int position : {0, 2, 4})
        Press(fmt::format("BagShopButton_{:03}/MoveCheck", position));
    Press("ITSPSelButton");
    EXPECT_EQ(Gold(), 10 + 20 + 187);
    // The wooden sword has moved up from position 3 to 1. For an item of the bag the price label
    // reads 売値, while goods of the shop show 買値.
    Press("BagShopButton_001");
    EXPECT_EQ(TextOf("InfShopName") + TextOf("InfShopPriceLabelB") + TextOf("InfShopPriceValue"), "木の剣売値12G");

    Open(kBagRow);
    // The worn shield is sold straight from the left hand, then the wooden sword from position 1,
    // which leaves the potion alone in the bag.
    for (const char* entry : {"ITLeftButton", "ItemItemButton_001"}) {
        Press(entry);
        Press("SelButton");
    }
    EXPECT_EQ(Ids(Bag()), Ints{kPotion});

    Open(kShopRow);
    Press("ITSPAllSelButton");
    Press("ITSPSelButton");
    Restart();
    EXPECT_EQ(Gold(), 217 + 10 + 12 + 25);
    EXPECT_TRUE(Bag().Empty());
    EXPECT_FALSE(Player()->m_arrEquipe[UnitData::C_EQP_LEFT]);
}

// The traits add up before they are applied: kDear adds half of the price and kShoddy takes half
// away. From 33 this gives 49.5, paid as 50, and 16.5, paid as 17, while one of each cancels out.
// Three kShoddy would come to minus half the price, which is held at 0.
TEST_F(ShopPage, PaysByTheTraitsAndNeverLessThanNothing)
{
    struct Case {
        List<int> traits;
        int price;
    };
    StartNewGame();
    for (const Case& c : {Case{{kMight}, 33},
                          {{kDear}, 50},
                          {{kShoddy}, 17},
                          {{kDear, kShoddy}, 33},
                          {{kShoddy, kShoddy, kShoddy}, 0}}) {
        // Each round sells its only item again, so the new sword is at position 0 every time, the
        // position passed to ItemSell.
        WithTraits(GiveItem(kWoodSword), c.traits)->m_nSelPrice = 33;
        // Starting above zero makes a negative price visible, as it would pull the gold below 100.
        Gold() = 100;
        MenuItemDisp::ItemSell(Bag(), 0, false);
        EXPECT_EQ(Gold(), 100 + c.price);
    }
}

// Holds the common start of the upgrade tests. The sword that Begin returns is the one in the bag,
// so a test can read its state while the page works on it, until Restart loads the game anew.
class UpgradePage : public ItemMenuTest {
protected:
    // Opens the page with a steel sword.
    Ref<ItemData> Begin(int upgrades, int limit)
    {
        StartNewGame();
        const Ref<ItemData> sword = GiveItem(kSteelSword);
        sword->Upgrade(upgrades);
        // Set after the upgrades, which lets Begin(5, 2) produce an item that is already past its
        // limit.
        sword->m_nUpgradeLimit = limit;
        Open(kBagRow);
        Press("ItemItemButton_000");
        Press("UpgradeButton");
        return sword;
    }
};

// The typed number is how many upgrades to add, not the level to reach: 4 on a +3 sword previews
// +7 and strength 19 instead of 15.
TEST_F(UpgradePage, PreviewsChargesAndSaves)
{
    Begin(3, 10);
    Enter("UpgradeInput", "4");
    EXPECT_EQ(TextOf("BeforePanelStrLabel/Value") + TextOf("BeforeCount"), "15(+3)");
    EXPECT_EQ(TextOf("AfterPanelStrLabel/Value") + TextOf("AfterCount"), "19(+7)");
    EXPECT_EQ(TextOf("PriceCheckText"), "所持金より 2200Gold\n消費しますがよろしいですか？");

    // One short of the price, then the exact price, to pin down the comparison on both sides.
    Gold() = 2199;
    Press("UpgradeExecuteButton");
    EXPECT_EQ(TakeAlert(), kNoMoney);
    Gold() = 2200;
    Press("UpgradeExecuteButton");
    // The count left in the field is lowered to what the limit still allows, 10 - 7 = 3.
    EXPECT_EQ(TextOf("UpgradeInput"), "3");
    EXPECT_EQ(TextOf("BeforePanelStrLabel/Value"), "19");

    Restart();
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(Bag()[0]->m_nUpgradeNum, 7);
}

// With 3 of 10 upgrades done, 7 remain, and anything above is lowered to 7 with an alert. The two
// huge counts are the largest 32-bit and 64-bit integers: adding 3 to either before comparing
// would overflow and could slip under the limit.
TEST_F(UpgradePage, LowersACountOverTheLimitAndIgnoresOneThatIsNone)
{
    const Ref<ItemData> sword = Begin(3, 10);
    // Plenty of gold, so that a refused count is never refused for lack of money.
    Gold() = 100000;
    for (const char* count : {"8", "2147483647", "9223372036854775807"}) {
        ForceText("UpgradeInput", count);
        Wait(3);
        EXPECT_EQ(TakeAlert(), "強化回数上限") << count;
        EXPECT_EQ(TextOf("UpgradeInput"), "7");
        EXPECT_TRUE(IsOn("UpgradeExecuteButton"));
    }
    for (const char* count : {"-2", "", "x"}) {
        ForceText("UpgradeInput", count);
        Press("UpgradeExecuteButton");
    }
    EXPECT_EQ(sword->m_nUpgradeNum, 3);
    EXPECT_EQ(Gold(), 100000);
}

// The remaining count would be 2 - 5 = -3. It has to be shown as 0, because a negative count would
// preview, and charge for, a downgrade.
TEST_F(UpgradePage, TakesNothingFromAnItemThatHasOutgrownItsLimit)
{
    const Ref<ItemData> sword = Begin(5, 2);
    EXPECT_EQ(TakeAlert(), "強化回数上限");
    // The alert is given once on opening and not repeated while the field stays at 0.
    EXPECT_EQ(TakeAlert(), "");
    EXPECT_EQ(TextOf("UpgradeInput"), "0");
    EXPECT_EQ(TextOf("AfterCount"), "(+5)");
    EXPECT_FALSE(IsOn("UpgradeExecuteButton"));
    // The disabled button would swallow a press, so the method behind it is called directly to
    // show that it refuses by itself.
    MenuItemDisp::Instance()->UpgradeExecute();
    EXPECT_EQ(sword->m_nUpgradeNum, 5);
}

// The page must write to the bank's item when it was opened from there. One upgrade uses up the
// limit of 1, which is why the field ends at 0.
TEST_F(UpgradePage, WorksOnAnItemInTheBank)
{
    StartNewGame();
    Fill(Bank(), 1, kHelmet);
    Bank()[0]->m_nUpgradeLimit = 1;
    Gold() = 100;
    Open(kBankRow);
    Press("BankBankButton_000");
    Press("ITBKUpGradeButton");
    Enter("UpgradeInput", "1");
    Press("UpgradeExecuteButton");
    EXPECT_EQ(Bank()[0]->m_clsRealStatus->m_nVit, 4);
    EXPECT_EQ(TextOf("UpgradeInput"), "0");
}

TEST_F(GoldBank, MovesOnlyGoldThatIsThere)
{
    struct Step {
        const char* typed;
        const char* button;
        const char* balances;
        const char* field;
    };
    StartNewGame();
    // More than a 32-bit integer can hold, so the purse, the bank, the field and the saved file
    // all have to carry 64 bits.
    Gold() = 5'000'000'000;
    Open(kGoldRow);
    Enter("GBInput", "4999999000");
    Press("ToBankButton");
    // The steps build on one another, each starting from the balances the one before left. A sum
    // over the balance is only lowered in the field, as 1001 becomes 1000, and moves on a further
    // press. Negative and empty texts move nothing and stay as typed, and the two buttons for the
    // whole balance do not need the field.
    for (const Step& step : {
             Step{"1001", "ToBankButton", "1000G 4999999000G", "1000"},
             {"-5", "ToBankButton", "1000G 4999999000G", "-5"},
             {"-5", "FromBankButton", "1000G 4999999000G", "-5"},
             {"", "FromBankButton", "1000G 4999999000G", ""},
             {"", "AllFromBankButton", "5000000000G 0G", ""},
             {"1", "FromBankButton", "5000000000G 0G", "0"},
             {"", "AllToBankButton", "0G 5000000000G", ""},
             {"300", "FromBankButton", "300G 4999999700G", "300"},
         }) {
        ForceText("GBInput", step.typed);
        Press(step.button);
        EXPECT_EQ(TextOf("GBNowGold") + " " + TextOf("GBBankGold"), step.balances) << step.typed << step.button;
        EXPECT_EQ(TextOf("GBInput"), step.field);
    }
    Press("GoldBankMessage/Close");
    // Closing must also release the key stop, or the player could not act after leaving the page.
    EXPECT_FALSE(Shown("MessageCanvas") || GameButton::m_KeyStopFlg);

    Restart();
    EXPECT_EQ(Gold(), 300);
    EXPECT_EQ(GameMain::m_PlayerData->m_GoldBank, 4'999'999'700);
}

using ItemJourney = ItemMenuTest;

TEST_F(ItemJourney, ReachesEveryPageByTapsAndKeepsWhatWasDone)
{
    StartNewGame();
    // Pays for one herb at 40 and leaves the 5 gold that end up in the gold bank.
    Gold() = 45;
    // The text collects what the script reads off each page in turn, so a page that is skipped or
    // opened out of order changes it.
    EXPECT_EQ(PlayJourney("item-pages.txt"), "ショップ\n1\n"
                                             "持ち物\n薬草\n"
                                             "倉庫\n1\n1\n"
                                             "5G\n"
                                             "アイテム図鑑\n薬草\n"
                                             "モンスター図鑑\n調薬レシピ\n料理レシピ\n称号\n");
    Restart();
    EXPECT_EQ(Ids(Bag()), std::vector<int>{kHerb});
    EXPECT_TRUE(Bank().Empty());
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(GameMain::m_PlayerData->m_GoldBank, 5);
}

} // namespace
