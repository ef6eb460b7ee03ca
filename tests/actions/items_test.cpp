// Items: upgrades, names, identification, the bag's rules and what using one leaves behind.

#include "actions/item_data.h"
#include "actions/item_effect.h"
#include "actions/skill_data.h"
#include "core/equipe_type_data.h"
#include "support/dungeon_test.h"

namespace {

constexpr int kHerb = 0, kTonic = 105, kBook = 301, kStone = 601, kLifeCrystal = 6000, kSword = 1000, kBox = 800;
constexpr int kArrow = ItemData::C_ARROW;
constexpr int kCurse = 24; // the trait row

class Items : public DungeonTest {
protected:
    // Changes the given item itself and returns it, so a call can wrap a creation or be applied to
    // an item that is already placed. Only the flag and the shown texts change; the id and the
    // real name stay.
    static Ref<ItemData> Unknown(const Ref<ItemData>& item, std::string_view shownName)
    {
        item->m_bCheckFlg = false;
        item->m_strDispName = shownName;
        item->m_strDispComment = "未鑑定のため詳細不明";
        return item;
    }
    static int Stamina() { return Player()->m_clsRealStatus->m_nNowStamina; }
};

// The price depends on where the upgrade starts as well as on how many levels are bought: one
// level costs 100 from +0 but 1000 from +9.
TEST_F(Items, AnUpgradeCostsByTheLevelsItReaches)
{
    StartRun();
    struct Case {
        int from, levels, cost;
    };
    for (const Case& c : {Case{0, 1, 100}, Case{4, 3, 2100}, Case{19, 2, 15000}, Case{9, 1, 1000}}) {
        const Ref<ItemData> sword = ItemData::Create(kSword, false);
        if (c.from > 0)
            sword->Upgrade(c.from);
        EXPECT_EQ(sword->Upgrade(c.levels), c.cost) << "+" << c.from << " by " << c.levels;
    }

    const Ref<ItemData> sword = ItemData::Create(kSword, false); // Str 3
    sword->Upgrade(2);
    EXPECT_EQ(sword->m_clsRealStatus->m_nStr, 5);
    // The level adds to the real strength only, 3 + 2 = 5, and the base keeps its 3. Taking the
    // levels back must restore both the strength and the rate exactly.
    EXPECT_EQ(sword->GetBaseStatus()->m_nStr, 3);
    EXPECT_EQ(sword->m_clsUpgradeAddRate->m_nVit, 40);
    sword->Downgrade(2);
    EXPECT_EQ(sword->m_clsRealStatus->m_nStr, 3);
    EXPECT_EQ(sword->m_clsUpgradeAddRate->m_nVit, 0);
}

// The result tells the caller what is left: null when an item without upgrades is destroyed, or
// the same item, one level lower, when it had any.
TEST_F(Items, AcidBreaksOrWearsDown)
{
    StartRun();
    const Ref<ItemData> plain = ItemData::Create(kSword, false);
    EXPECT_FALSE(plain->AcidBreak());
    EXPECT_TRUE(Logged("木の剣は強酸により破壊された"));
    const Ref<ItemData> upgraded = ItemData::Create(kSword, false);
    upgraded->Upgrade(3);
    EXPECT_EQ(upgraded->AcidBreak(), upgraded);
    EXPECT_EQ(upgraded->m_nUpgradeNum, 2);
    EXPECT_TRUE(Logged("木の剣+3は強酸により木の剣+2になった"));
}

TEST_F(Items, IdentifiedItemsSortFirstByIdAndTheRestBySort)
{
    StartRun();
    const ItemData::ItemIdComp before;
    const Ref<ItemData> sword = ItemData::Create(kSword, false);
    const Ref<ItemData> herb = Unknown(ItemData::Create(kHerb, false), "変な草");
    const Ref<ItemData> book = Unknown(ItemData::Create(kBook, false), "古い本");
    // The sword has the higher id, 1000 against 0, and still comes first, because being identified
    // weighs more than the id.
    EXPECT_TRUE(before(sword, herb));
    EXPECT_FALSE(before(herb, sword));
    EXPECT_TRUE(before(herb, book)) << "sub-division 0 before 1, whatever the ids";
    // Between two identified items the id decides, so 0 comes before 1000.
    EXPECT_TRUE(before(ItemData::Create(kHerb, false), sword));
}

TEST_F(Items, NamesShowWhatIsKnownCountsAndContents)
{
    StartRun();
    const Ref<ItemData> box = ItemData::Create(kBox, false);
    box->m_arrBox = {ItemData::Create(kHerb, false), ItemData::Create(kHerb, false)};
    EXPECT_EQ(box->GetName(), "保存の箱[2/3]");
    // The contents stay visible on an unidentified box; only the name is hidden. The call changes
    // the box itself, which is why its price is unknown on the next line.
    EXPECT_EQ(Unknown(box, "妙な箱")->GetName(), "妙な箱[2/3]");
    EXPECT_EQ(box->GetPrice(), "???");

    const Ref<ItemData> arrows = ItemData::Create(kArrow, false);
    arrows->m_nUseCnt = 3;
    EXPECT_EQ(arrows->GetName(), "木の矢[3]");
    // The count is shown from two upwards; a single arrow carries no number.
    arrows->m_nUseCnt = 1;
    EXPECT_EQ(arrows->GetName(), "木の矢");

    const Ref<ItemData> sword = ItemData::Create(kSword, false);
    EXPECT_EQ(sword->GetName_Color(), "<color=#FFFF00>木の剣</color>");
    sword->Upgrade(2);
    EXPECT_EQ(sword->GetName(), "木の剣+2");
    sword->m_arrSlot.Add(EquipeTypeData::GetEquipeTypeFromMaster(kCurse)->CreateEquipeType(sword));
    EXPECT_EQ(sword->GetName_Color(), "<color=#FF00FF>(呪)木の剣+2</color>");
    // Losing the identified state hides both the curse mark and the +2, even though the shown name
    // is the real one here.
    sword->m_bCheckFlg = false;
    sword->m_strDispName = sword->m_strRealName;
    EXPECT_EQ(sword->GetName_Color(), "<color=#999999>(未鑑定)木の剣</color>");

    const Ref<ItemData> herb = ItemData::Create(kHerb, false);
    herb->m_nHozonFlg = ItemData::C_DELETE_FLOOR;
    EXPECT_EQ(herb->GetComment(),
              herb->m_strRealComment + "\n<color=#f00>※このアイテムは階層移動時に消滅する</color>\n");
}

TEST_F(Items, UsingOneOfAKindMakesTheWholeKindKnown)
{
    StartRun();
    // Four herbs of one kind under one shown name: the one to be used, one in the bag, one on the
    // floor and one inside a box.
    const Ref<ItemData> used = Unknown(GiveItem(kHerb), "変な草");
    const Ref<ItemData> other = Unknown(GiveItem(kHerb), "変な草");
    const Ref<ItemData> lying = Unknown(AddItem(Near(2, 0), kHerb), "変な草");
    const Ref<ItemData> boxed = Unknown(ItemData::Create(kHerb, false), "変な草");
    GiveItem(kBox)->m_arrBox.Add(boxed);
    used->UseItem(0);
    FinishTurn();
    EXPECT_TRUE(other->m_bCheckFlg);
    EXPECT_TRUE(lying->m_bCheckFlg);
    EXPECT_FALSE(boxed->m_bCheckFlg) << "what a box holds is not reached";
    EXPECT_TRUE(Logged("変な草は薬草だった"));
    EXPECT_TRUE(GameMain::m_AdvInf->m_ItemCheckArray.Contains(kHerb)) << "the dungeon's herbs";

    // In town only the item itself becomes known, and the log still says so.
    GameMain::m_gameMode = GameMain::C_MODE_MENU;
    const Ref<ItemData> one = Unknown(GiveItem(kTonic), "青い薬");
    const Ref<ItemData> two = Unknown(GiveItem(kTonic), "青い薬");
    // The call is made directly, because only the spread of the knowledge is tested here, not the
    // effect of the item.
    ItemData::ItemCheck(one);
    EXPECT_TRUE(one->m_bCheckFlg);
    EXPECT_FALSE(two->m_bCheckFlg);
    EXPECT_TRUE(Logged("青い薬は活力の薬だった"));
    // The mode is static and outlives this test, so it is put back for whatever runs next.
    GameMain::m_gameMode = GameMain::C_MODE_DUNGEON;
}

TEST_F(Items, TheCollectionKeepsEachIdOnceInOrder)
{
    StartRun();
    // A reference, so the assignment below replaces the player's own record.
    List<int>& record = *GameMain::m_PlayerData->m_ItemRecord;
    record = {5, 400};
    ItemData::ItemCollectionUpdate(ItemData::Create(kSword, false));
    ItemData::ItemCollectionUpdate(ItemData::Create(kArrow, false));
    const auto unlisted = ItemData::Create(kHerb, false);
    unlisted->m_nItemId = 999;
    ItemData::ItemCollectionUpdate(unlisted);
    // Of the three calls only the sword adds an entry, and it lands in ascending order. The arrow
    // adds nothing new, and the made-up id 999 is left out.
    EXPECT_EQ(record, (List<int>{5, 400, 1000}));
}

TEST_F(Items, BooksRideFreeInAMagicLibrary)
{
    struct Case {
        int books, others;
        bool withLibrary;
        int used;
        bool oneMoreItem, oneMoreBook;
    };
    // With the library the first ten books take no place and each further one takes one: 11 books
    // and 10 others use 1 + 10 = 11 places. In the last case 20 others fill the bag and the ten
    // free books are spent, so even one more book is refused. Without the library a book counts
    // like anything else.
    for (const Case& c : {Case{0, 20, false, 20, false, false}, Case{3, 17, true, 17, true, true},
                          Case{9, 11, true, 11, true, true}, Case{10, 10, true, 10, true, true},
                          Case{11, 10, true, 11, true, true}, Case{10, 20, true, 20, false, false}}) {
        StartRun();
        if (c.withLibrary)
            GiveTrait(Player(), Status::C_TYP_MAGIC_LIBRARY);
        GameMain::m_PlayerData->m_BagItemMax = 20;
        for (int i = 0; i < c.books; ++i)
            GiveItem(kBook);
        for (int i = 0; i < c.others; ++i)
            GiveItem(kHerb);
        const std::string what = std::to_string(c.books) + " books and " + std::to_string(c.others);
        EXPECT_EQ(PlayerData::GetBagIteNum(), c.used) << what;
        EXPECT_EQ(PlayerData::ChecAddBag(0, ItemData::C_SUB_DIV_GLASS, 1), c.oneMoreItem) << what;
        EXPECT_EQ(PlayerData::ChecAddBag(0, ItemData::C_SUB_DIV_BOOK, 1), c.oneMoreBook) << what;
    }
}

TEST_F(Items, StacksAreCollectedUntilTheyHoldEnough)
{
    StartRun();
    for (int i = 0; i < 3; ++i)
        GiveItem(kArrow)->m_nUseCnt = 12;
    GiveItem(kHerb);
    // Stacks of 12 are added up in bag order until the amount is reached: 30 needs all three, and
    // 24 is met exactly by two.
    EXPECT_EQ(GameMain::m_PlayerData->CheckBag(kArrow, 30), (List<int>{0, 1, 2}));
    EXPECT_EQ(GameMain::m_PlayerData->CheckBag(kArrow, 24), (List<int>{0, 1}));
    // The three stacks hold 36 together. One more than that gives no value at all, not a list of
    // what there is.
    EXPECT_EQ(GameMain::m_PlayerData->CheckBag(kArrow, 37), std::nullopt);
    // Without an amount the answer is a single position: the herb lies behind the three stacks, at
    // 3.
    EXPECT_EQ(GameMain::m_PlayerData->CheckBag(kHerb), 3);
}

TEST_F(Items, WhatVanishesGoesAtItsTime)
{
    StartRun();
    GiveItem(kHerb)->m_nHozonFlg = ItemData::C_DELETE_DUNGEON;
    GiveItem(kHerb)->m_nHozonFlg = ItemData::C_DELETE_FLOOR;
    Equip(kSword)->m_nHozonFlg = ItemData::C_DELETE_FLOOR;
    // The floor change takes the marked items both from the bag and from the player's hands, and
    // must leave those meant to last for the whole dungeon.
    GameMain::m_PlayerData->DeleteItem(ItemData::C_DELETE_FLOOR);
    ASSERT_EQ(Bag().Count(), 1);
    EXPECT_EQ(Bag()[0]->m_nHozonFlg, ItemData::C_DELETE_DUNGEON);
    EXPECT_FALSE(Player()->m_arrEquipe[UnitData::C_EQP_RIGHT]);
    EXPECT_TRUE(Logged("階層移動により薬草が消滅しました"));
    EXPECT_TRUE(Logged("階層移動により木の剣が消滅しました"));
    GameMain::m_PlayerData->DeleteItem(ItemData::C_DELETE_DUNGEON);
    EXPECT_TRUE(Bag().Empty());
}

TEST_F(Items, ABigEaterGetsMoreStaminaOnlyFromThisUse)
{
    StartRun();
    GiveTrait(Player(), Status::C_TYP_EAT_UP);
    SetStat(Player(), &Status::m_nMaxStamina, 200);
    Player()->m_clsRealStatus->m_nNowStamina = 10;
    GiveItem(kTonic)->UseItem(0); // 2;40
    FinishTurn();
    // The trait raises the tonic's 40 to 48, so 10 becomes 58.
    EXPECT_EQ(Stamina(), 58);
    EXPECT_TRUE(Logged("スタミナが48 回復しました"));
    // The raised amount must not be written back to the master's cell, or the next tonic would
    // start from 48 and be raised again.
    EXPECT_EQ(ItemData::GetFromMaster(kTonic)->m_arrValue[0], "2;40");

    // An item without value cells is fine too.
    GiveItem(kStone)->UseItem(0);
    FinishTurn();
    EXPECT_TRUE(Logged("しかし何も起きなかった"));

    // A herb gives 5 before its effect, up to the maximum.
    Player()->m_clsRealStatus->m_nNowStamina = 198;
    // From 198 the 5 would lead to 203, so the maximum of 200 cuts it off.
    GiveItem(kHerb)->UseItem(0);
    FinishTurn();
    EXPECT_EQ(Stamina(), 200);
}

TEST_F(Items, ACountDownTakesThatVeryItem)
{
    StartRun();
    const Ref<ItemData> first = GiveItem(kHerb);
    const Ref<ItemData> second = GiveItem(kHerb);
    // Position 0 holds the first herb. The item must be found by identity, or the wrong one would
    // be used up.
    ItemData::UseItemCountDown(second, 0); // a position from before the bag shifted
    EXPECT_EQ(Bag(), List<Ref<ItemData>>{first});
    // The item is no longer in the bag, and the position given still points at another one, which
    // must stay.
    ItemData::UseItemCountDown(second, 0); // gone already
    EXPECT_EQ(Bag(), List<Ref<ItemData>>{first});

    const Ref<ItemData> stack = GiveItem(kTonic);
    stack->m_nUseCnt = 3;
    ItemData::UseItemCountDown(stack, 1);
    // A stack with uses left loses one and keeps its place; only the last use removes the item.
    EXPECT_EQ(stack->m_nUseCnt, 2);
    EXPECT_TRUE(Bag().Contains(stack));

    const Ref<ItemData> lying = AddItem(Player()->m_clsPos, kHerb);
    ItemData::UseItemCountDown(lying, ItemData::kUnderfoot);
    // An item underfoot has to leave both the floor's list and the cell, since the two are kept
    // separately.
    EXPECT_TRUE(Map()->m_ItemArray.Empty());
    EXPECT_FALSE(Map()->Cell(Player()->m_clsPos).m_ItemObject);
}

TEST_F(Items, AThrownCrystalOpensNoDialog)
{
    StartRun();
    const Ref<UnitData> target = AddDummy(Near(2, 0));
    // The throw uses the crystal up without asking anything: no dialog opens, nothing is left
    // lying, and the target stays on the floor.
    Throw(GiveItem(kLifeCrystal));
    EXPECT_FALSE(GameMain::m_ItemSelectMessage);
    EXPECT_TRUE(Map()->m_ItemArray.Empty());
    EXPECT_TRUE(target->IsOnFloor());
}

TEST_F(Items, ARefusedPetCallKeepsTheBall)
{
    // Walls on all sides leave no free cell for the pet, so the call has to fail.
    StartRun({"###", //
              "#@#", //
              "###"});
    const Ref<FriendData> pet =
        FriendData::CreateFriendData(kSlime, FriendData::C_DIV_TAIM, FriendData::C_AI_STOP, {0, 0});
    pet->m_FriendId = FriendData::CreateFriendId();
    pet->m_ExpAddFlg = 1;
    GameMain::m_PlayerData->m_FriendArray.Add(pet);
    const Ref<ItemData> ball = pet->CreateCallItem();
    Bag().Add(ball);
    const int level = pet->m_FriendUnit->m_clsRealStatus->m_nLevel;

    ball->UseItem(0);
    FinishTurn();
    EXPECT_TRUE(Bag().Contains(ball));

    // The same call is tried again as a skill naming the ball's item id. This path must also keep
    // the ball, and must not grant levels before the pet has really arrived.
    const auto call = MakeRef<SkillData>();
    call->m_nEffectNo = SkillData::C_ECT_CALL_PET;
    call->m_nItemId = ball->m_nItemId;
    call->ExecuteSkill(SkillData::C_TMG_SKILL_EXECUTE, Player(), nullptr);
    FinishTurn();
    EXPECT_TRUE(Bag().Contains(ball));
    EXPECT_EQ(pet->m_FriendUnit->m_clsRealStatus->m_nLevel, level) << "no levels for a pet that did not come";
    EXPECT_TRUE(Map()->m_FriendArray.Empty());
}

} // namespace

namespace {

TEST_F(Items, NewEquipmentRollsItsRatesAndItsSlots)
{
    StartRun();
    constexpr int kSamples = 400;
    int slots = 0, filled = 0, withThree = 0, withNone = 0;
    for (int i = 0; i < kSamples; ++i) {
        const Ref<ItemData> sword = ItemData::Create(kSword, true);
        const Status& rates = *sword->m_clsBaseAddRate;
        for (int rate : {rates.m_nStr, rates.m_nVit, rates.m_nDex, rates.m_nAgi, rates.m_nInt, rates.m_nLuc}) {
            EXPECT_GE(rate, -50);
            EXPECT_LE(rate, 50);
        }
        // Mind is the one rate of the seven checked here that is not rolled.
        EXPECT_EQ(rates.m_nMnd, 0);
        EXPECT_GE(sword->m_nUpgradeLimit, 1);
        EXPECT_LE(sword->m_nUpgradeLimit, 50);
        EXPECT_LE(sword->m_arrSlot.Count(), sword->m_nSlotNum);
        slots += sword->m_nSlotNum;
        filled += sword->m_arrSlot.Count();
        withThree += sword->m_nSlotNum == 3;
        withNone += sword->m_nSlotNum == 0;
    }
    // Three even chances of a slot, and an even chance of a trait in each.
    EXPECT_NEAR(slots / double(kSamples), 1.5, 0.2);
    EXPECT_NEAR(filled / double(kSamples), 0.75, 0.15);
    EXPECT_GT(withThree, 0);
    EXPECT_GT(withNone, 0);

    // With three traits of its own there is nothing to roll for: only the rates and the limit are drawn.
    Random expected = GameMain::rnd;
    // Seven draws: six rates and the upgrade limit. The copy of the generator was taken before the
    // creation, so equal next numbers show that the creation drew exactly as often. An extra or
    // missing roll would shift the sequence.
    for (int i = 0; i < 7; ++i)
        expected.Next(0, 100);
    const Ref<ItemData> blade = ItemData::Create(1014, true);
    EXPECT_EQ(blade->m_nSlotNum, 3);
    EXPECT_EQ(blade->m_arrSlot.Count(), 3);
    EXPECT_EQ(GameMain::rnd.Next(0, 1000), expected.Next(0, 1000));

    // Without rolls the limit stays 0, but the blade's own three traits are still there.
    const Ref<ItemData> bought = ItemData::Create(1014, false);
    EXPECT_EQ(bought->m_nUpgradeLimit, 0);
    EXPECT_EQ(bought->m_arrSlot.Count(), 3);
}

TEST_F(Items, EachNewBoxGetsUpToThreeMorePlaces)
{
    StartRun();
    const int capacity = ItemData::GetFromMaster(kBox)->m_nUseCnt;
    List<int> seen;
    for (int i = 0; i < 100; ++i) {
        const int extra = ItemData::Create(kBox, true)->m_nUseCnt - capacity;
        EXPECT_GE(extra, 0);
        EXPECT_LE(extra, 3);
        if (!seen.Contains(extra))
            seen.Add(extra);
    }
    // All four values from 0 to 3 have to turn up. With even chances, a hundred boxes would
    // practically never miss one.
    EXPECT_EQ(seen.Count(), 4);
    // The extra places belong to the new box only; the master keeps its capacity, or boxes would
    // grow from one creation to the next.
    EXPECT_EQ(ItemData::GetFromMaster(kBox)->m_nUseCnt, capacity);
}

} // namespace

namespace {

TEST_F(Items, TheDishOfTheMonstersCaveCostsAThirdOfTheHealth)
{
    constexpr int kLunch = 204; // a single helping
    StartRun();
    // Which dish comes up is left to chance, so the meal is repeated until the wanted one appears.
    // Health and log are reset each time, so that earlier dishes cannot affect the numbers.
    for (int tries = 0; tries < 100; ++tries) {
        SetHp(Player(), 31);
        ClearLog();
        GiveItem(kLunch)->UseItem(0);
        FinishTurn();
        if (Logged("魔物の洞窟を食べた")) {
            // A third of 31 is rounded down to 10, which leaves 21.
            EXPECT_EQ(Hp(Player()), 21);
            EXPECT_TRUE(Logged("体力が10減少しし、スタミナが"));
            return;
        }
    }
    // Without this the test would pass even if the dish had never been served.
    FAIL() << "the cave never came up";
}

} // namespace
