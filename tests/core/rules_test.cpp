/*
 * Tests the rules that outlast a single fight: opening jobs, achievements, recipes, equipment
 * traits, the log, cards, sale value and the record of finished runs. The fixtures start a new
 * game, and their tests then work on the global state in GameMain, often replacing a job list, a
 * run or a master row with one whose numbers sit on a limit. Making an AdventureData is what
 * begins a run, so whatever it should pick up has to be set before it.
 */
#include "actions/card_data.h"
#include "actions/skill_data.h"
#include "core/clear_data.h"
#include "core/create_drug_data.h"
#include "core/create_food_data.h"
#include "core/dungeon_data.h"
#include "core/equipe_type_data.h"
#include "core/job.h"
#include "core/legend_data.h"
#include "core/save_class.h"
#include "menus/collection/menu_collection.h"
#include "support/dungeon_test.h"

namespace {

constexpr int kDagger = 1202;

class Rules : public DungeonTest {
protected:
    void SetUp() override { StartNewGame(); }

    // Player() is the PlayerData here and Unit() the figure on the map. Both read the global each
    // time, so they follow an object that a test has replaced.
    static PlayerData& Player() { return *GameMain::m_PlayerData; }
    static UnitData& Unit() { return *GameMain::PlayerUnit(); }
};

// Mastered means above the maximum, which is 2 here: level 3 counts and level 2 does not.
Ref<Job> JobOf(int id, List<int> prerequisites, int state = Job::C_JOB_STATUS_NOSELECT, int level = 1)
{
    const Ref<Job> job = Job::JobCreate(Job::kStartingJob);
    job->m_nJobId = id;
    job->m_strName = "職" + std::to_string(id);
    job->m_arrBefJob = std::move(prerequisites);
    job->m_nMaxLevel = 2;
    job->m_nJobLevel = level;
    job->m_nSelectFlg = state;
    return job;
}

TEST_F(Rules, AJobOpensOnceAllItsPrerequisitesAreMastered)
{
    constexpr int kMastered = 1, kHalfway = 2, kBoth = 3, kNone = 4, kOne = 5, kAfterOne = 6;
    // The whole job list is replaced, so that JobRelease walks only these six and each outcome can
    // be read from jobs.
    auto& jobs = *(Player().m_JobInfo = MakeRef<OrderedMap<Ref<Job>>>());
    jobs.Add(kMastered, JobOf(kMastered, {}, Job::C_JOB_STATUS_OKSELECT, 3));
    jobs.Add(kHalfway, JobOf(kHalfway, {-1}, Job::C_JOB_STATUS_DISPONLY, 2));
    jobs.Add(kBoth, JobOf(kBoth, {kMastered, kHalfway}));
    jobs.Add(kNone, JobOf(kNone, {-1}));
    jobs.Add(kOne, JobOf(kOne, {kMastered}));
    // The walk stops at a prerequisite that is not mastered: the one opened just before only shows it.
    jobs.Add(kAfterOne, JobOf(kAfterOne, {kOne, kMastered}));
    GameMain::m_arrDispMessage.Clear();
    Job::JobRelease();

    const auto state = [&](int id) { return jobs[id]->m_nSelectFlg; };
    // One of its two prerequisites is mastered, which shows the job but does not open it. kNone,
    // listing only -1, stays as it was.
    EXPECT_EQ(state(kBoth), Job::C_JOB_STATUS_DISPONLY);
    EXPECT_EQ(state(kNone), Job::C_JOB_STATUS_NOSELECT);
    EXPECT_EQ(state(kOne), Job::C_JOB_STATUS_OKSELECT);
    EXPECT_EQ(state(kAfterOne), Job::C_JOB_STATUS_DISPONLY);
    ASSERT_EQ(GameMain::m_arrDispMessage.Count(), 1);
    EXPECT_EQ(GameMain::m_arrDispMessage[0].nId, 2);
    EXPECT_EQ(GameMain::m_arrDispMessage[0].strTitle, "職業開放");
    EXPECT_EQ(GameMain::m_arrDispMessage[0].strMessage,
              "使用条件を満たしたため、以下の職業が使用可能になりました。\n\n  ・職5\n");

    Job::JobRelease();
    EXPECT_EQ(GameMain::m_arrDispMessage.Count(), 1);
}

TEST(Jobs, ADollsJobGoesByItsTypeAndItsMakersDexterityAndIntelligence)
{
    struct Case {
        int dex, intelligence, type, job;
    };
    // The sum of the two abilities picks the leading digit: 9 and 10, 29 and 30, 139 and 140 lie
    // on either side of a step. Types outside 0 to 2 give 0 whatever the sum.
    for (const Case c : {Case{5, 4, 1, 1000},
                         {10, 0, 0, 2100},
                         {29, 0, 1, 2300},
                         {30, 0, 2, 3103},
                         {89, 0, 0, 4104},
                         {100, 39, 1, 5302},
                         {60, 80, 2, 6102},
                         {500, 0, 0, 6100},
                         {60, 80, 3, 0},
                         {0, 0, -1, 0}})
        EXPECT_EQ(Job::GetDollJobIndex(c.dex, c.intelligence, c.type), c.job) << c.dex << "+" << c.intelligence;
}

TEST_F(Rules, AnAchievementIsRecordedOnceInOrder)
{
    ASSERT_GE(GameMain::m_LegendMaster.Count(), 2);
    const int low = GameMain::m_LegendMaster[0]->m_LegendId, high = GameMain::m_LegendMaster.Last()->m_LegendId;
    ASSERT_LT(low, high);
    const auto collection = GameMain::m_MenuArray[GameMain::C_MENU_DISP_CLN]->Get<MenuCollection>();

    // The flag is cleared first, so the answer tells whether this very call added something. An id
    // is split into type and number, which SetCollection puts together again.
    const auto record = [&](int id) {
        collection->m_LegendUpdateFlg = false;
        LegendData::SetCollection(id / LegendData::kIdsPerType, id % LegendData::kIdsPerType);
        return collection->m_LegendUpdateFlg;
    };
    EXPECT_TRUE(record(high));
    // The higher id goes in first, yet the record comes out ascending: entries are put in their
    // place, not appended.
    EXPECT_TRUE(record(low));
    EXPECT_FALSE(record(low));
    EXPECT_FALSE(record(9 * LegendData::kIdsPerType + 99999));
    EXPECT_EQ(*Player().m_LegendRecord, (List<int>{low, high}));
}

TEST_F(Rules, RecipesFallBackToTheFailedDishAndOfferOnlyWhatWasMade)
{
    const Ref<CreateDrugData> none = CreateDrugData::GetDrugFromMaster_BaseNo(-12345);
    // A base item without a recipe yields item 9000 and the id -1, while a lookup by index yields
    // null, which callers must test for.
    EXPECT_TRUE(none->m_DrugId == -1 && none->m_ResultItemNo == 9000);
    EXPECT_FALSE(CreateDrugData::GetDrugFromMaster_Index(-12345));
    EXPECT_EQ(CreateFoodData::GetFoodFromMaster_BaseNo(-12345)->m_ResultItemNo, (Array<int>{9000, 9000}));

    EXPECT_TRUE(CreateDrugData::GetGenericItems().Empty());
    List<Ref<CreateDrugData>> offered;
    // Drugs at even positions count as made. The collection runs parallel to the master by
    // position, and of those made the ones with m_Generic -1 are still left out.
    for (int i = 0; i < GameMain::m_DrugMaster.Count(); ++i) {
        (*Player().m_DrugCollection)[i] = i % 2 == 0;
        if (i % 2 == 0 && GameMain::m_DrugMaster[i]->m_Generic != -1)
            offered.Add(GameMain::m_DrugMaster[i]);
    }
    EXPECT_EQ(CreateDrugData::GetGenericItems(), offered);

    const Ref<CreateFoodData> dish = GameMain::m_FoodMaster[0]->Clone();
    dish->m_ResultItemNo = {11, 22};
    EXPECT_EQ(dish->GetResultItemNo(), 11);
    Unit().m_clsRealStatus->AddTypeList(Status::C_TYP_COOKING_EXTRA);
    EXPECT_EQ(dish->GetResultItemNo(), 22);
}

class Traits : public Rules {
protected:
    // A master row of the test's own, taken out again afterwards.
    Ref<EquipeTypeData> AddMaster(int effect, std::string value)
    {
        const auto trait = MakeRef<EquipeTypeData>();
        trait->m_nTypeId = 9000 + GameMain::m_EquipeTypeMaster.Count();
        trait->m_nTypeEffect = effect;
        trait->m_strExtraValue = std::move(value);
        // A trait finds its row by id in the master, which outlives the test, hence the removal in
        // TearDown. A clone whose id is missing there does nothing and gives 0.
        GameMain::m_EquipeTypeMaster.Add(trait);
        m_added.Add(trait);
        return trait;
    }

    void TearDown() override
    {
        for (const Ref<EquipeTypeData>& trait : m_added)
            GameMain::m_EquipeTypeMaster.Remove(trait);
    }

private:
    List<Ref<EquipeTypeData>> m_added;
};

TEST_F(Traits, EachEffectAnswersOnlyItsOwnNumber)
{
    const Ref<EquipeTypeData> add = AddMaster(EquipeTypeData::C_TYPE_ADD, "12,29");
    add->m_clsStatus->m_nRegene = 3; // as the row stores a regeneration of 2
    add->m_clsStatus->m_nWalkStamina = 3;
    const Ref<UnitData> unit = GameMain::PlayerUnit();
    Status& real = *unit->m_clsRealStatus;
    const int regeneration = real.m_nRegene, walking = real.m_nWalkStamina;

    // Asked for another effect, the trait changes nothing. C_TYPE_ADD returns 0 as well, so the
    // outcome has to be read from the status.
    EXPECT_EQ(add->EquipeTypeClone()->ExecuteEquipeType(unit, EquipeTypeData::C_TYPE_JOB), 0);
    EXPECT_FALSE(real.CheckTypeList(12));
    EXPECT_EQ(add->EquipeTypeClone()->ExecuteEquipeType(unit, EquipeTypeData::C_TYPE_ADD), 0);
    EXPECT_TRUE(real.m_nRegene == regeneration + 2 && real.m_nWalkStamina == walking + 3);
    EXPECT_TRUE(real.CheckTypeList(12) && real.CheckTypeList(29));

    const Ref<EquipeTypeData> job = AddMaster(EquipeTypeData::C_TYPE_JOB, "33");
    // For a C_TYPE_JOB row this field holds the job division the trait demands, and no stamina.
    job->m_clsStatus->m_nWalkStamina = Job::C_JOB_DIV_MAGIC;
    unit->m_clsJob->m_nJobDiv = Job::C_JOB_DIV_FIGHTER;
    job->EquipeTypeClone()->ExecuteEquipeType(unit, EquipeTypeData::C_TYPE_JOB);
    EXPECT_FALSE(real.CheckTypeList(33));
    unit->m_clsJob->m_nJobDiv = Job::C_JOB_DIV_MAGIC;
    job->EquipeTypeClone()->ExecuteEquipeType(unit, EquipeTypeData::C_TYPE_JOB);
    EXPECT_TRUE(real.CheckTypeList(33));

    EXPECT_EQ(AddMaster(EquipeTypeData::C_TYPE_SELL, "2")->ExecuteEquipeType(nullptr, EquipeTypeData::C_TYPE_SELL), 2);
    EXPECT_EQ(AddMaster(EquipeTypeData::C_TYPE_NOROI, "")->ExecuteEquipeType(nullptr, EquipeTypeData::C_TYPE_NOROI), 1);
    const Ref<EquipeTypeData> orphan = add->EquipeTypeClone();
    orphan->m_nTypeId = -77;
    EXPECT_EQ(orphan->ExecuteEquipeType(unit, EquipeTypeData::C_TYPE_ADD), 0);
}

TEST_F(Traits, AGrowingPieceUpgradesAfterSixKillsThenSixteen)
{
    const Ref<ItemData> dagger = ItemData::Create(kDagger, false);
    dagger->m_nUpgradeLimit = 2;
    // CreateEquipeType ties the trait to the dagger, so ExecuteEquipeType can upgrade it without a
    // unit.
    const Ref<EquipeTypeData> grow = AddMaster(EquipeTypeData::C_TYPE_GROW, "")->CreateEquipeType(dagger);
    List<int> upgradesAfter;
    for (int kill = 1; kill <= 40; ++kill) {
        const int before = dagger->m_nUpgradeNum;
        grow->ExecuteEquipeType(nullptr, EquipeTypeData::C_TYPE_GROW);
        if (dagger->m_nUpgradeNum != before)
            upgradesAfter.Add(kill);
    }
    // The count starts again after each upgrade: 6 kills, then 16 more, which is kill 22. The
    // limit of 2 is then reached and the remaining 18 kills do nothing.
    EXPECT_EQ(upgradesAfter, (List<int>{6, 22}));
    EXPECT_EQ(grow->m_nKillNum, 0) << "nothing is counted at the limit";
}

TEST_F(Traits, TheDrawFollowsTheWeights)
{
    const List<int> shipped = EquipeTypeData::m_arrPopTable;
    // The table holds running totals, so the weights are 10, 0 and 30 of 40. In 4000 draws that is
    // about 1000, 0 and 3000, and a third of the last comes near the first. A margin of 150 is
    // about four standard deviations.
    EquipeTypeData::m_arrPopTable = {10, 10, 40};
    Array<int> drawn(3);
    for (int draw = 0; draw < 4000; ++draw)
        ++drawn[EquipeTypeData::GetNewEquipeTypeIndex()];
    // The table is static and shared with other tests in the process, so it goes back before the
    // checks.
    EquipeTypeData::m_arrPopTable = shipped;
    EXPECT_EQ(drawn[1], 0);
    EXPECT_NEAR(drawn[2] / 3.0, drawn[0], 150);
}

TEST_F(Rules, TheLogKeepsTwentyLinesAndColoursDanger)
{
    GameMain::m_MessageLogArray.Clear();
    for (int line = 1; line <= 25; ++line)
        GameMain::SetMessageLog(std::to_string(line));
    EXPECT_EQ(GameMain::m_MessageLogArray.Count(), 20);
    EXPECT_EQ(GameMain::m_MessageLogArray[0], "6");
    GameMain::SetMessageLog(GameMain::SetColor_Damage(-5), GameMain::DANGER);
    EXPECT_EQ(GameMain::m_MessageLogArray.Last(), "<color=#FF0000><color=#FF0000>-5</color></color>");
    EXPECT_TRUE(GameMain::m_TextUpdateFlg);
}

TEST_F(Rules, ARunDealsCardsOnlyWithTheDeckSkill)
{
    for (const bool plays : {false, true}) {
        Unit().m_arrSkillNo = plays ? List<int>{10000, 10001, SkillData::C_NO_DECK} : List<int>{};
        Player().m_BaseDeckArray.Clear();
        for (int card = 0; card < 3; ++card)
            Player().m_BaseDeckArray.Add(GameMain::m_CardMaster[card]->m_nCardIdCard);
        Player().m_GraveyardArray = {1};
        // The run deals as it is made. Three cards all go to the hand and leave the deck empty;
        // the graveyard was given a card beforehand to show that it is cleared.
        GameMain::m_AdvInf = MakeRef<AdventureData>(0);

        EXPECT_EQ(Player().m_HandArray.Count(), plays ? 3 : 0);
        EXPECT_EQ(Player().m_NowDeckArray.Count(), 0);
        EXPECT_TRUE(Player().m_GraveyardArray.Empty() && Player().m_CardUseCnt->Empty());
        EXPECT_EQ(GameMain::m_CardPanel->IsActive(), plays);
        EXPECT_EQ(GameMain::m_AdvInf->m_nNowFloor, 1);
        EXPECT_TRUE(SaveClass::Exists(SaveClass::kTempFile));
    }
}

TEST_F(Rules, TheTrainingGroundsGiveLessExperienceToHigherJobs)
{
    constexpr int kTrainingGrounds = 17;
    for (const auto& [tier, bonus] : {std::pair{0, 100}, {4, -90}, {5, -100}, {7, 0}}) {
        Unit().m_clsJob->m_nJobNo = tier;
        // A new run sets the rate afresh and does not add to the old one: 0 follows -100.
        GameMain::m_AdvInf = MakeRef<AdventureData>(kTrainingGrounds);
        EXPECT_EQ(Unit().m_clsBaseStatus->m_nGetExpRate, bonus) << tier;
    }
}

TEST_F(Rules, TheSaleValueCountsWhatBoxesHold)
{
    const Ref<ItemData> boxMaster =
        GameMain::m_ItemMaster.FindIf([](const Ref<ItemData>& item) { return item->IsBox(); });
    ASSERT_TRUE(boxMaster);
    const Ref<ItemData> box = boxMaster->Create(false), dagger = ItemData::Create(kDagger, false);
    box->m_arrBox = {ItemData::Create(kDagger, false), ItemData::Create(kDagger, false)};
    const std::int64_t before = AdventureData::CalcBagGold();
    Player().m_BagItemArray.Add(box);
    EXPECT_EQ(AdventureData::CalcBagGold(), before + box->m_nSelPrice + 2 * dagger->m_nSelPrice);
}

class RunRecords : public Rules {
protected:
    static constexpr int kMark = 2500;

    void SetUp() override
    {
        Rules::SetUp();
        m_records = MakeRef<ClearData>(0);
        const auto run = GameMain::m_AdvInf = MakeRef<AdventureData>();
        run->m_NowDungeonData->m_strFloor = "10";
        run->m_NowDungeonData->m_nSLankScore = kMark;
        // The bag's present value is the run's starting value and the gold is 0, so items add
        // nothing and Finish sets the profit through m_lIniGold alone: -700 at the start makes 0 -
        // (-700) = 700.
        run->m_lInItemGold = AdventureData::CalcBagGold();
        Unit().m_clsBaseStatus->m_lGold = 0;
    }

    // A run that ends on that floor, having lost or won that much.
    Ref<ClearData::PlayData> Finish(int floor, std::int64_t profit, int level = 20)
    {
        GameMain::m_AdvInf->m_nNowFloor = floor;
        GameMain::m_AdvInf->m_lIniGold = -profit;
        Unit().m_clsRealStatus->m_nLevel = level;
        return m_records->AddPlayData();
    }

    List<std::int64_t> Scores() const
    {
        List<std::int64_t> scores;
        for (const Ref<ClearData::PlayData>& run : m_records->clsPlayDatas)
            scores.Add(run->m_lScore);
        return scores;
    }

    Ref<ClearData> m_records;
};

TEST_F(RunRecords, AClearEarnsBonusesAndStars)
{
    struct Case {
        int floor;
        std::int64_t profit;
        const char* floors;
        std::int64_t score;
        Array<int> stars;
    };
    // Floor 11 lies past the tenth and last, so the run is cleared, which adds 3000 here: -500
    // becomes 2500. The third star needs more than kMark; 2500 misses it and 2501 has it. Ending
    // on floor 3 counts 2 floors and earns no star.
    for (const Case& c : {Case{3, 700, "2/10", 700, {0, 0, 0}},
                          {11, -500, "10/10", 2500, {1, 1, 0}},
                          {11, -3001, "10/10", -1, {1, 0, 0}},
                          {11, -499, "10/10", 2501, {1, 1, 1}}}) {
        const Ref<ClearData::PlayData> run = Finish(c.floor, c.profit);
        EXPECT_EQ(run->m_strFloor, c.floors);
        EXPECT_EQ(run->m_lScore, c.score);
        EXPECT_EQ(run->m_nMission, c.stars) << c.score;
        EXPECT_EQ(run->m_bClear, c.stars[0] == 1);
        EXPECT_EQ(m_records->clsLastData, run);
    }
    EXPECT_EQ(m_records->nMission, (Array<int>{1, 1, 1}));
}

TEST_F(RunRecords, TheBestTenAreKeptNewestFirstAmongEquals)
{
    for (int score = 100; score <= 1000; score += 100)
        Finish(3, score);
    // The eleventh run pushes out the 100 and stands before the older 500, at index 5 behind 1000
    // to 600.
    const Ref<ClearData::PlayData> equal = Finish(3, 500);
    // 50 is below all ten and is not kept, but it is still the last run.
    const Ref<ClearData::PlayData> low = Finish(3, 50);
    EXPECT_EQ(Scores(), (List<std::int64_t>{1000, 900, 800, 700, 600, 500, 500, 400, 300, 200}));
    EXPECT_EQ(m_records->clsPlayDatas[5], equal);
    EXPECT_FALSE(m_records->clsPlayDatas.Contains(low));
    EXPECT_EQ(m_records->clsLastData, low);
    EXPECT_EQ(m_records->nMission, (Array<int>{0, 0, 0}));
}

TEST_F(RunRecords, ALoopedRunOfTheEndlessCorridorIsNeverCleared)
{
    GameMain::m_AdvInf->m_nDungeonId = DungeonData::kLoopingDungeon;
    GameMain::m_AdvInf->m_DungeonLoopCnt = 1;
    // Floor 11 of 10 would be a clear; the loop count of 1 prevents it, and the floor total is
    // shown as 60.
    const Ref<ClearData::PlayData> run = Finish(11, 0);
    EXPECT_EQ(run->m_strFloor, "10/60");
    EXPECT_FALSE(run->m_bClear);
    EXPECT_EQ(run->m_strEquipNameArray.Count(), GameMain::C_EQUIPE_NUM);
}

} // namespace
