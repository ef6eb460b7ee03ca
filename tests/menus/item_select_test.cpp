/*
 * Exercises the dialogs in which an item is picked: dismantling, brewing, cooking, book copying,
 * trait adding, the exchange underfoot, and the common dialog for boxes and generic drugs. In town
 * they are reached through the menu and report by alerts; in a run they are opened through
 * SelectMessageDisp or an item's own command and report in the log. The usual path is to open the
 * dialog, press a list button, answer Yes, and then check bag, gold, stamina or log. FinishTurn
 * has to come before the turn counter is read.
 */
#include "item_menu_test.h"

#include "actions/skill_data.h"
#include "core/create_drug_data.h"
#include "core/job.h"
#include "engine/ui/image.h"
#include "play/game_button.h"
#include "play/game_disp.h"

#include <regex>

namespace {

class ItemSelectTest : public ItemMenuTest {
protected:
    static constexpr int kFlameHerb = 6;    // brewed into the damage drug
    static constexpr int kDrugBase = 100;   // five uses
    static constexpr int kRemedy = 101;     // brewed from a herb
    static constexpr int kExplosive = 116;  // brewed from gunpowder
    static constexpr int kSalad = 210;      // cooked from a herb
    static constexpr int kPorridge = 211;   // cooked from a herb by a master cook
    static constexpr int kReturnBook = 300; // sold for 50
    static constexpr int kStoreBox = 800;
    static constexpr int kBankBox = 802;
    static constexpr int kGoldBox = 804;
    static constexpr int kLunchBox = 807;
    static constexpr int kGunpowder = 5015;
    static constexpr int kJunk = 9000;
    static constexpr int kMightCrystal = 6001; // gives the trait kMight
    static constexpr int kMightRemains = 6001; // what dismantling kMight leaves

    static void Unlock(int job) { PlayerData::GetJobInfo(job)->m_nSelectFlg = Job::C_JOB_STATUS_OKSELECT; }
    // A row of the item menu's first page.
    void OpenRow(int row)
    {
        Press("UnderItem");
        Press(fmt::format("ItemMenuButton_{:03}", row));
    }
    void Answer(std::string_view dialog, std::string_view answer)
    {
        Press(fmt::format("{}/Answers/{}", dialog, answer));
    }
    // As the skills, items and foot commands open them. The list is built on the next frame.
    void OpenDialog(GameMain::ITEM_SELECT kind, Ref<SkillData> skill = nullptr, Ref<ItemData> item = nullptr,
                    std::optional<List<Ref<ItemData>>> items = std::nullopt)
    {
        // The skill carries the stamina cost, the item is the one being used, and items is a ready
        // list to choose from; what a dialog does not need stays empty.
        GameMain::SelectMessageDisp(kind, std::move(skill), std::move(item), std::move(items));
        Wait();
    }
    static int Stamina() { return Player()->m_clsRealStatus->m_nNowStamina; }
    static std::int64_t Turns() { return GameMain::m_AdvInf->m_lNowTurn; }
    static bool Locked() { return GameButton::m_KeyStopFlg; }
    static Ref<SkillData> SkillWithEffect(int effect)
    {
        // The first skill with the effect will do, whatever its id. Throwing when there is none
        // ends the test here, instead of passing an empty skill on to the dialog.
        for (const auto& [id, skill] : GameMain::m_SkillMaster_dic)
            if (skill->m_nEffectNo == effect)
                return SkillData::GetSkillFromMaster(id);
        throw std::runtime_error("no such skill");
    }
    static Ref<SkillData> CostingStamina(int effect, int stamina)
    {
        const Ref<SkillData> skill = SkillWithEffect(effect);
        skill->m_nStamina = stamina;
        return skill;
    }
    // The text without its colours.
    static std::string Plain(const std::string& text) { return std::regex_replace(text, std::regex("<[^>]*>"), ""); }
    void FillBag(int itemId)
    {
        // Asks the game's own capacity check about one more item, so the bag ends up just full
        // whatever limit is in force.
        while (PlayerData::ChecAddBag(ItemData::C_MAIN_DIV_ITEM, ItemData::C_SUB_DIV_GLASS, 1))
            GiveItem(itemId);
    }
};

using Dismantling = ItemSelectTest;
using Brewing = ItemSelectTest;
using Cooking = ItemSelectTest;
using BookCopying = ItemSelectTest;
using TraitAdding = ItemSelectTest;
using Exchange = ItemSelectTest;
using ItemChoice = ItemSelectTest;

// The suite names are aliases of one fixture class, so they share its helpers but are reported
// apart.
TEST_F(Dismantling, GivesHalfThePriceAndWhatATraitLeavesBehind)
{
    StartNewGame();
    Unlock(Job::C_BTN_JOB_SMITH);
    // WithTraits leaves no free slot, so the number is raised to 2: one filled, one free. The
    // three labels below then read the trait, none, and no slot for a third.
    WithTraits(GiveItem(kSteelSword), {kMight})->m_nSlotNum = 2;
    GiveItem(kHerb);
    WithTraits(GiveItem(kWoodSword), {kShoddy});
    OpenRow(4);
    EXPECT_FALSE(Shown("ItemEquipeButton_002")) << "only equipment is listed";
    Answer("BreakMessage", "Yes");
    EXPECT_TRUE(Shown("BreakMessage")) << "nothing is chosen";
    EXPECT_EQ(TextOf("BreakInfPanel/InfItemName"), "");

    Press("ItemEquipeButton_001");
    Press("ItemEquipeButton_000");
    // The second press moves the choice: the chosen button is white and the earlier one falls back
    // to grey.
    EXPECT_EQ(scene::Require("ItemEquipeButton_000")->Get<Image>()->GetColor(), kWhite);
    EXPECT_EQ(scene::Require("ItemEquipeButton_001")->Get<Image>()->GetColor(), Color::Grey(0.75f));
    EXPECT_EQ(TextOf("BreakInfPanel/InfItemName"), "鋼の剣");
    EXPECT_EQ(TextOf("BreakInfPanel/Type0Label/Value") + TextOf("BreakInfPanel/Type1Label/Value") +
                  TextOf("BreakInfPanel/Type2Label/Value"),
              "力なし特性追加不可");
    Answer("BreakMessage", "Yes");
    EXPECT_FALSE(Shown("BreakMessage"));
    EXPECT_FALSE(Locked());
    // Half of 187 is 93.5, paid as 93. The text is compared without its colours first, then its
    // start with the colour in place.
    EXPECT_EQ(Plain(TextOf("AlertComment")), "装備解体により 93Gと力の結晶を手に入れた");
    EXPECT_TRUE(TextOf("AlertComment").starts_with("装備解体により <color=#00FFFF>93</color>G"));
    EXPECT_EQ(TakeAlert(), "解体成功");
    EXPECT_FALSE(Shown("MessageCanvas"));
    EXPECT_EQ(Ids(Bag()), (std::vector<int>{kHerb, kWoodSword, kMightRemains}));

    OpenRow(4);
    Press("ItemEquipeButton_000");
    Answer("BreakMessage", "Yes");
    EXPECT_EQ(TextOf("AlertComment"), "装備解体により <color=#00FFFF>6</color>G手に入れた")
        << "a shoddy trait leaves nothing";

    Restart();
    // After the restart both sums and both removals are still there, so the results were saved.
    EXPECT_EQ(Gold(), 93 + 6);
    EXPECT_EQ(Ids(Bag()), (std::vector<int>{kHerb, kMightRemains}));
}

TEST_F(Dismantling, InARunCostsATurnAndStaminaUnlessAMultiToolSparesIt)
{
    for (const bool multiTool : {false, true}) {
        StartRun();
        if (multiTool)
            GiveTrait(Player(), Status::C_TYP_JUTOKU);
        SetStat(Player(), &Status::m_nStaminaRate, 150);
        GiveItem(kSteelSword);
        const int stamina = Stamina();
        OpenDialog(GameMain::RELEASE, CostingStamina(SkillData::C_ECT_BREAK_ITEM, 5));
        Press("ItemEquipeButton_000");
        Answer("BreakMessage", "Yes");
        EXPECT_FALSE(Shown("MessageCanvas"));
        // The half is charged in full: 7.5 becomes 8.
        EXPECT_EQ(Stamina(), stamina - (multiTool ? 0 : 8)) << "5 at 150% is 7.5";
        EXPECT_EQ(Logged("装備特性・十徳によりスタミナを消費しなかった"), multiTool);
        EXPECT_TRUE(Logged("装備解体により 93G手に入れた"));
        FinishTurn();
        // The tool spares the stamina but not the turn.
        EXPECT_EQ(Turns(), 1);
    }
}

TEST_F(Brewing, NeedsADrugBaseAndRecordsWhatItMakes)
{
    StartNewGame();
    Unlock(Job::C_BTN_JOB_DRUG);
    GiveItem(kHerb);
    OpenRow(5);
    EXPECT_EQ(TextOf("AlertComment"), "持ち物に薬の素がないため調薬が行えません");
    EXPECT_EQ(TakeAlert(), "調薬失敗");
    EXPECT_FALSE(Shown("CreateDrugMessage"));

    GiveItem(kDrugBase);
    GiveItem(kJunk);
    OpenRow(5);
    EXPECT_FALSE(Shown("DrugButton_002")) << "the drug base is no material";
    // The bag holds herb, base and junk. The base is left out of the list, so the junk is button 1
    // and not 2.
    Press("DrugButton_001");
    EXPECT_EQ(TextOf("InfDrugName") + TextOf("InfResultValue"), "ごみごみ");
    Press("DrugButton_000");
    EXPECT_EQ(TextOf("InfDrugName") + TextOf("InfResultValue"), "薬草回復薬");
    Answer("CreateDrugMessage", "Yes");
    EXPECT_EQ(TextOf("AlertComment"), "調薬により回復薬ができた");
    EXPECT_EQ(TakeAlert(), "調薬成功");

    Restart();
    // The herb is used up, the remedy is added at the end, and the base stays with four of its
    // five uses.
    EXPECT_EQ(Ids(Bag()), (std::vector<int>{kDrugBase, kJunk, kRemedy}));
    EXPECT_EQ(Bag()[0]->m_nUseCnt, 4);
    EXPECT_TRUE((*GameMain::m_PlayerData->m_DrugCollection)[0]);
    EXPECT_TRUE(GameMain::m_PlayerData->m_ItemRecord->Contains(kRemedy));
}

TEST_F(Brewing, MakesHarmfulDrugsAsStrongAsItsMaker)
{
    // Material and resulting drug, with the strength expected at Dex 7 and Int 5. It is 7 for the
    // one and 4 for the other, so it depends on the drug as well as on its maker.
    struct Case {
        int material, drug, strength;
    };
    for (const Case& c : {Case{kFlameHerb, 115, 4 + 3}, {kGunpowder, kExplosive, 2 + 2}}) {
        StartRun();
        SetStat(Player(), &Status::m_nDex, 7);
        SetStat(Player(), &Status::m_nInt, 5);
        GiveItem(c.material);
        GiveItem(kDrugBase)->m_nUseCnt = 1;
        const int stamina = Stamina();
        OpenDialog(GameMain::DRUG, CostingStamina(SkillData::C_ECT_CREATE_DRUG, 3));
        Press("DrugButton_000");
        Answer("CreateDrugMessage", "Yes");
        ASSERT_EQ(Ids(Bag()), (std::vector<int>{c.drug})) << "the last use of a drug base takes the stack";
        EXPECT_EQ(Bag()[0]->m_nUpgradeNum, c.strength);
        EXPECT_EQ(Stamina(), stamina - 3);
        EXPECT_TRUE(Logged("調薬により" + Bag()[0]->GetName() + "ができた"));
    }
}

TEST_F(Cooking, KeepsAMastersDishSecretUntilItIsMade)
{
    StartNewGame();
    Unlock(Job::C_BTN_JOB_COOK);
    GiveItem(kHerb);
    GiveItem(kHerb);
    GiveItem(kFang);
    OpenRow(6);
    Press("FoodButton_002");
    // A is the everyday dish and B the one a master makes. The fang gives rubbish either way, and
    // that is shown without having been made before.
    EXPECT_EQ(TextOf("InfResultValue_A") + TextOf("InfResultValue_B"), "ごみごみ");
    Press("FoodButton_000");
    EXPECT_EQ(TextOf("InfResultValue_A") + TextOf("InfResultValue_B"), "？？？？？？");
    Answer("CreateFoodMessage", "Yes");
    EXPECT_EQ(TextOf("AlertComment"), "料理により薬草サラダができた");
    EXPECT_EQ(TakeAlert(), "料理成功");

    // With this trait the same herb turns into the second dish. The preview already names the
    // first, made a moment ago, and still hides the other.
    GiveTrait(Player(), Status::C_TYP_COOKING_EXTRA);
    OpenRow(6);
    Press("FoodButton_000");
    EXPECT_EQ(TextOf("InfResultValue_A") + TextOf("InfResultValue_B"), "薬草サラダ？？？");
    Answer("CreateFoodMessage", "Yes");
    EXPECT_EQ(TakeAlert(), "料理成功");

    Restart();
    EXPECT_EQ(Ids(Bag()), (std::vector<int>{kFang, kSalad, kPorridge}));
    const auto& dishes = (*GameMain::m_PlayerData->m_CookingCollection)[0];
    EXPECT_TRUE(dishes[0] && dishes[1]);
}

TEST_F(Cooking, InARunAFreeCookSaysWhyOnce)
{
    StartRun();
    GiveTrait(Player(), Status::C_TYP_COOKING_DOWN);
    GiveTrait(Player(), Status::C_TYP_JUTOKU);
    GiveItem(kHerb);
    const int stamina = Stamina();
    OpenDialog(GameMain::COOK, CostingStamina(SkillData::C_ECT_CREATE_FOOD, 10));
    Press("FoodButton_000");
    Answer("CreateFoodMessage", "Yes");
    EXPECT_EQ(Stamina(), stamina);
    // Both traits would spare the stamina, but the cooking one alone is named, so the log gives a
    // single reason.
    EXPECT_TRUE(Logged("免許皆伝・料理によりスタミナを消費しなかった"));
    EXPECT_FALSE(Logged("装備特性・十徳によりスタミナを消費しなかった"));
    EXPECT_TRUE(Logged("料理により薬草サラダができた"));
}

TEST_F(BookCopying, AddsAFreshCopyAndTakesItsTimeUnlessWrittenQuickly)
{
    StartRun();
    // With no room for a copy the alert comes at once and the dialog stays shut.
    FillBag(kHerb);
    OpenDialog(GameMain::BOOK, SkillWithEffect(SkillData::C_ECT_COPY_ITEM));
    EXPECT_EQ(TakeAlert(), "複写失敗");
    EXPECT_FALSE(Shown("CreateBookMessage"));

    for (const bool quick : {false, true}) {
        StartRun();
        if (quick)
            GiveTrait(Player(), Status::C_TYP_QUICK_WRITE);
        GiveItem(kHerb);
        const Ref<ItemData> book = GiveItem(kReturnBook);
        // The original is marked unidentified so that the copy can be told from it: a plain
        // duplicate would carry the false flag along.
        book->m_bCheckFlg = false;
        const Ref<SkillData> skill = SkillWithEffect(SkillData::C_ECT_COPY_ITEM);
        const int stamina = Stamina();
        OpenDialog(GameMain::BOOK, skill);
        Press("BookButton_000");
        Answer("CreateBookMessage", "Yes");
        ASSERT_EQ(Ids(Bag()), (std::vector<int>{kHerb, kReturnBook, kReturnBook}));
        EXPECT_TRUE(Bag()[2]->m_bCheckFlg) << "a fresh book, not a copy of the unread one";
        // Quick writing saves the turn, not the stamina, so the skill's cost for this player is
        // expected in both rounds.
        EXPECT_EQ(Stamina(), stamina - skill->GetUseStamina(Player()));
        EXPECT_TRUE(Logged("複写により帰還の書ができた"));
        FinishTurn();
        EXPECT_EQ(Turns(), quick ? 0 : 1);
    }
}

TEST_F(TraitAdding, UsesUpTheCrystalOnlyWhenThereIsAFreeSlot)
{
    StartNewGame();
    // One trait in two slots: the first crystal fits and the second finds no room.
    WithTraits(GiveItem(kSteelSword), {kMight})->m_nSlotNum = 2;
    GiveItem(kMightCrystal);
    GiveItem(kMightCrystal);
    Open(kBagRow);
    Press("ItemItemButton_001");
    Press("UseButton");
    EXPECT_EQ(TextOf("AddTypeMessage/AlertComment"), "力の結晶を使用する装備アイテムを選択してください");
    Press("ItemTypeAddButton_000");
    Press("AddTypeMessage/Answers/Detail");
    Press("EquipeDetailMessage/Close");
    EXPECT_TRUE(Locked()) << "the dialog is still open";
    Answer("AddTypeMessage", "Yes");
    EXPECT_EQ(Plain(TextOf("AlertComment")), "力の結晶を鋼の剣に使用しました");
    EXPECT_EQ(TakeAlert(), "特性追加成功");
    EXPECT_EQ(TextOf("ITBagItemNumValue"), "2");

    Press("ItemItemButton_001");
    Press("UseButton");
    Press("ItemTypeAddButton_000");
    Answer("AddTypeMessage", "Yes");
    EXPECT_EQ(TextOf("AlertComment"), "鋼の剣に空きスロットが存在しません");
    EXPECT_EQ(TakeAlert(), "特性追加失敗");
    EXPECT_EQ(Ids(Bag()), (std::vector<int>{kSteelSword, kMightCrystal}));
    // 12 from the sword, 2 from the trait it came with and 2 from the one crystal used make 16.
    EXPECT_EQ(Bag()[0]->m_clsRealStatus->m_nStr, 12 + 2 + 2);
}

TEST_F(TraitAdding, TakesACrystalFromTheFloorAndNotOneAlike)
{
    StartRun();
    const Ref<ItemData> sword = GiveItem(kSteelSword);
    sword->m_nSlotNum = 1;
    GiveItem(kMightCrystal);
    // The same kind of crystal lies on the floor and in the bag, so a removal by id could take the
    // wrong one. The floor must end up empty and the bag unchanged.
    AddItem(Player()->m_clsPos, kMightCrystal);
    Tap("FootButton(Clone)");
    Press("FootCommand/UseButton");
    Press("ItemTypeAddButton_000");
    Answer("AddTypeMessage", "Yes");
    EXPECT_TRUE(Map()->m_ItemArray.Empty());
    EXPECT_EQ(Ids(Bag()), (std::vector<int>{kSteelSword, kMightCrystal}));
    EXPECT_EQ(sword->m_arrSlot.Count(), 1);
    EXPECT_TRUE(Logged("力の結晶を鋼の剣に使用しました"));
    EXPECT_FALSE(Shown("MessageCanvas") || Locked());
}

// Enemies act while a dialog is open, and one may steal from the bag.
TEST_F(ItemChoice, WorksOnWhatWasChosenAndNothingOnceItIsGone)
{
    StartRun();
    GiveItem(kHerb);
    const Ref<ItemData> sword = GiveItem(kSteelSword);
    sword->m_nSlotNum = 1;
    const Ref<ItemData> crystal = GiveItem(kMightCrystal);
    OpenDialog(GameMain::ADDTYPE, nullptr, crystal);
    Press("ItemTypeAddButton_000");
    // Taking the herb away moves the sword from place 1 to 0, so a choice kept as a bag index
    // would now point at the crystal.
    Bag().RemoveAt(0);
    Answer("AddTypeMessage", "Yes");
    EXPECT_EQ(sword->m_arrSlot.Count(), 1) << "the sword has moved up, and is still the one chosen";

    for (const bool stealCrystal : {true, false}) {
        Bag().Clear();
        sword->m_arrSlot.Clear();
        Bag().Add(sword);
        const Ref<ItemData> another = GiveItem(kMightCrystal);
        OpenDialog(GameMain::ADDTYPE, nullptr, another);
        Press("ItemTypeAddButton_000");
        // Each round takes away one half of the pair, the crystal or the sword. Yes must then
        // close the dialog and free the keys without adding a trait.
        Bag().Remove(stealCrystal ? another : sword);
        Answer("AddTypeMessage", "Yes");
        EXPECT_FALSE(Shown("AddTypeMessage"));
        EXPECT_TRUE(sword->m_arrSlot.Empty());
        EXPECT_FALSE(Locked());
    }
}

TEST_F(Exchange, SwapsTheBagItemForTheOneUnderfootWithoutATurn)
{
    StartRun({"#####", "#...#", "#.@.#", "#...#", "#####"});
    const Ref<ItemData> sword = GiveItem(kSteelSword);
    FillBag(kHerb);
    const Ref<ItemData> fang = AddItem(Player()->m_clsPos, kFang);
    Tap("FootButton(Clone)");
    Press("FootCommand/GetButton");
    Press("ChangeItemButton_000");
    EXPECT_EQ(TextOf("BreakInfPanel/InfItemName"), "鋼の剣");
    Press("ChangeItemMessage/Answers/Detail");
    Press("EquipeDetailMessage/Close");
    Press("ChangeItemButton_001");
    Press("ChangeItemMessage/Answers/Detail");
    EXPECT_FALSE(Shown("EquipeDetailMessage")) << "a herb has no details";
    Press("ChangeItemButton_000");
    Answer("ChangeItemMessage", "Yes");

    EXPECT_EQ(Bag().Last(), fang);
    EXPECT_FALSE(Bag().Contains(sword));
    EXPECT_EQ(Bag().Count(), GameMain::m_PlayerData->m_BagItemMax);
    ASSERT_EQ(Map()->m_ItemArray.Count(), 1);
    EXPECT_EQ(Map()->m_ItemArray[0]->Item(), sword);
    EXPECT_TRUE(Logged("鋼の剣を捨てた"));
    FinishTurn();
    EXPECT_EQ(Turns(), 0);
}

TEST_F(Exchange, KeepsBothWhenThePickUpFailsOrTheBookFreesNoRoom)
{
    StartRun();
    FillBag(kHerb);
    // Giving up one herb from a bag one over its limit still leaves it full, so the fang cannot be
    // picked up and the herb has to stay.
    GiveItem(kHerb); // one over the capacity, as a trait that leaves can make it
    AddItem(Player()->m_clsPos, kFang);
    OpenDialog(GameMain::TRASH);
    Press("ChangeItemButton_000");
    Answer("ChangeItemMessage", "Yes");
    EXPECT_EQ(Map()->m_ItemArray.Count(), 1);
    // The parentheses make a vector of that many herbs; braces would make one of two numbers.
    EXPECT_EQ(Ids(Bag()), std::vector<int>(Bag().Count(), kHerb));

    StartRun();
    GiveTrait(Player(), Status::C_TYP_MAGIC_LIBRARY);
    GiveItem(kReturnBook);
    // The book takes up no room under this trait, so handing it over would free none for the herb
    // on the floor.
    FillBag(kHerb);
    AddItem(Player()->m_clsPos, kHerb);
    OpenDialog(GameMain::TRASH);
    Press("ChangeItemButton_000");
    Answer("ChangeItemMessage", "Yes");
    EXPECT_TRUE(Logged("交換対象が魔法書庫スキルの対象のため交換できません"));
    EXPECT_EQ(Bag()[0]->m_nItemId, kReturnBook);
    EXPECT_EQ(Map()->m_ItemArray.Count(), 1);
}

TEST_F(ItemChoice, PutsTheChosenItemIntoTheBoxItIsUsedOn)
{
    struct Case {
        int box;
        int bankCount;
        std::string line;
        int stored;      // items in the box afterwards
        int uses;        // the box's uses afterwards, from 3 or 2
        bool identified; // the box itself afterwards
    };
    // The bank's limit lies at 100. With 99 stored the sword goes in and costs a use, 2 down to 1;
    // with 100 it is refused and the 2 uses remain, though the box is identified all the same.
    for (const Case& c : {Case{kStoreBox, 0, "鋼の剣を収納しました", 1, 3, false},
                          {kBankBox, 99, "鋼の剣を倉庫へ送りました", 0, 1, true},
                          {kBankBox, 100, "倉庫の容量が上限に達しているため鋼の剣を倉庫へ移動できません", 0, 2, true},
                          {kGoldBox, 0, "鋼の剣を換金して187Gを獲得しました", 0, 2, true},
                          {kLunchBox, 0, "鋼の剣を弁当に変換しました", 1, 2, true}}) {
        StartRun();
        Fill(Bank(), c.bankCount, kHerb);
        const Ref<ItemData> box = GiveItem(c.box);
        // The box starts unidentified, so the flag afterwards shows whether using it has revealed
        // what it is.
        box->m_bCheckFlg = false;
        GiveItem(kSteelSword)->m_bCheckFlg = true;
        const std::int64_t gold = Gold();
        OpenBagInRun();
        Press("ItemItemButton_000");
        Press("UseButton");
        EXPECT_EQ(TextOf("ItemCommonMessage/AlertName"), "箱に入れる");
        Press("ItemEquipeButton_000");
        EXPECT_EQ(TextOf("ItemInfPanel/InfComment/InfPriceValue"), "187");
        Answer("ItemCommonMessage", "Yes");
        EXPECT_TRUE(Logged(c.line)) << c.line;
        EXPECT_EQ(box->m_arrBox.Count(), c.stored) << c.line;
        EXPECT_EQ(box->m_nUseCnt, c.uses) << c.line;
        EXPECT_EQ(box->m_bCheckFlg, c.identified) << c.line;
        // Two items remain when the bank refuses the sword; otherwise the box is alone in the bag,
        // the sword having been stored, sent off or converted.
        EXPECT_EQ(Bag().Count(), c.line.starts_with("倉庫の容量") ? 2 : 1) << c.line;
        // The gold box pays the full price, where dismantling pays half.
        EXPECT_EQ(Gold() - gold, c.box == kGoldBox ? 187 : 0) << c.line;
        FinishTurn();
        // The refusal by a full bank costs a turn too.
        EXPECT_EQ(Turns(), 1) << c.line;
    }
}

TEST_F(ItemChoice, TakesDrugBasesForAGenericDrugOnlyWhenOneIsMade)
{
    for (const bool full : {false, true}) {
        StartRun();
        (*GameMain::m_PlayerData->m_DrugCollection)[0] = true; // the remedy, for one base
        GiveItem(kDrugBase)->m_nUseCnt = 2;
        if (full)
            FillBag(kHerb);
        // The choice comes from the list passed in, not from the bag, which holds no remedy here.
        OpenDialog(GameMain::ITEM_COMMON, SkillWithEffect(SkillData::C_ECT_CREATE_GENERIC_EXE), nullptr,
                   List<Ref<ItemData>>{ItemData::Create(kRemedy, false)});
        Press("ItemEquipeButton_000");
        EXPECT_EQ(TextOf("ItemInfPanel/InfComment/InfItemName"), "回復薬(G)");
        EXPECT_EQ(TextOf("ItemInfPanel/InfComment/text"), "薬の素消費　1個");
        Answer("ItemCommonMessage", "Yes");
        // With a full bag nothing is made: the base keeps its 2 uses and a herb is still last.
        // With room, one use is spent and the generic remedy joins at the end.
        EXPECT_EQ(Bag()[0]->m_nUseCnt, full ? 2 : 1);
        EXPECT_EQ(Bag().Last()->GetName(), full ? "薬草" : "回復薬(G)");
    }
}

} // namespace
