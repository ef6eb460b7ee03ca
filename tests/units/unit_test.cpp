/*
 * Checks how units work out directions, neighbours, effective stats, levels, equipment and allies.
 * Tests that need a dungeon begin with StartRun, or with StartBlank when the sums call for zeroed
 * stats; they then change the player or a unit near him and read the result from the recomputed
 * stats, a return value or the log. Changes written straight into a field or the hand count only
 * after the next recomputation, so some tests call SetRealStatus before they check. The aliases of
 * UnitsTest name the groups, which thereby share one fixture and its helpers.
 */
#include "actions/card_data.h"
#include "core/job.h"
#include "core/master_row.h"
#include "units/equipment.h"
#include "units/units_test.h"

namespace {

constexpr int kCurse = 24;

TEST(Directions, AreTakenRelativeToTheFacing)
{
    UnitData unit;
    unit.m_clsPos = {5, 5};
    // Rows grow downward, so facing up-right from (5, 5) leads to (6, 4) and backing off leads to
    // (4, 6). Right of the facing is a quarter turn clockwise.
    unit.m_nDirection = UnitData::C_DIR_UR;
    EXPECT_EQ(unit.GetRelativeDirection(UnitData::C_DIR_RIGHT), UnitData::C_DIR_DR);
    EXPECT_EQ(unit.GetRelativeDirection(UnitData::C_DIR_LEFT), UnitData::C_DIR_UL);
    EXPECT_EQ(unit.GetForwordPos(), Pos(6, 4));
    EXPECT_EQ(unit.GetBackPos(), Pos(4, 6));

    // Indexed by direction code. The ninth entry stands for code 8, which is no direction and so
    // has no opposite.
    const Array<int> opposite{3, 2, 1, 0, 7, 6, 5, 4, -1};
    // The unit's own field is the counter, so the loop leaves it at 9. The check after it relies
    // on that: without a valid direction, the position behind is the unit's own cell.
    for (unit.m_nDirection = 0; unit.m_nDirection < opposite.Count(); ++unit.m_nDirection)
        EXPECT_EQ(unit.GetBackDir(), opposite[unit.m_nDirection]);
    EXPECT_EQ(unit.GetBackPos(), Pos(5, 5));
}

using Unit = UnitsTest;

TEST_F(Unit, FindsThePlayerThenAlliesThenEnemiesAround)
{
    StartRun();
    const Ref<UnitData> centre = AddDummy(Near(1, 1));
    const Ref<UnitData> twoAway = AddDummy(Near(3, 1));
    const Ref<UnitData> ally = AddAlly(Near(1, 2))->m_FriendUnit;
    // Two columns and one row from the centre, on none of its eight straight lines, so it is
    // missing from the expected list even at range 2.
    AddDummy(Near(3, 2));
    EXPECT_TRUE(centre->GetAroundUnits(1) == (List<Ref<UnitData>>{Player(), ally}));
    EXPECT_TRUE(centre->GetAroundUnits(2) == (List<Ref<UnitData>>{Player(), ally, twoAway}));
    EXPECT_TRUE(ally->CheckEnemy(centre) && centre->CheckEnemy(ally) && ally->CheckFriend(Player()));
    EXPECT_FALSE(ally->CheckEnemy(Player()) || centre->CheckEnemy(twoAway) || centre->CheckFriend(ally));
}

TEST_F(Unit, AnEnemyIsReadFromItsRowAndSpawnsAreCopies)
{
    StartRun();
    // The cells exercise the parser's special cases: a colour of three parts gets alpha 1, the
    // empty cell means no item, and the second drop rate is a running sum, 10 + 20 = 30. The type
    // list stops counting at its gap, so 12 is in it and 13 is not.
    const EnemyData species(
        MasterRow("9\t試\t30000\t1\t1\t0\t0.5;1;0.25\t20\t1\t2\t3\t4\t5\t6\t7\t8\t9\t4\t\t200;10\t201;20\t12;;13\t文"));
    EXPECT_EQ(species.m_Color, (Color{0.5f, 1, 0.25f, 1}));
    EXPECT_EQ(species.m_SteelItem, EnemyData::kNoItem);
    EXPECT_EQ(species.m_DropRate2, 30);
    const Status& base = *species.m_EnemeyUnit->m_clsBaseStatus;
    EXPECT_TRUE(base.CheckTypeList(12) && !base.CheckTypeList(13));
    EXPECT_EQ(species.m_EnemeyUnit->m_sprImage[0], Sprite::LoadSheet("image/Enemy/mons_001")[6]);

    const Ref<EnemyData> spawn = species.Create(EnemyData::C_AI_FIRE);
    // Raising the spawn must leave the species as it was read, at level 0 with 20 HP; otherwise
    // each later spawn would start from the raised values.
    UnitData::EnemyLevelUpProc(spawn->m_EnemeyUnit, nullptr, 10, false);
    EXPECT_EQ(Stats(spawn->m_EnemeyUnit).m_nLevel, 10);
    EXPECT_EQ(base.m_nLevel, 0);
    EXPECT_EQ(base.m_nMaxHp, 20);
    EXPECT_ANY_THROW(EnemyData(MasterRow("9\t試\t30000\t1\t1\t0\t0.5;1")));
}

using EffectiveStats = UnitsTest;

TEST_F(EffectiveStats, AddBeforeTheyMultiplyAndNeverHeal)
{
    StartBlank();
    SetStat(Player(), &Status::m_nInt, 10);
    // Far below the maximum, so that any recomputation that healed would show in the last check.
    Stats(Player()).m_nNowHp = 7;
    Give(Player(), BuffData::C_DIV_UPTURN_MLP, 5, With(&Status::m_nInt, 50));
    Give(Player(), BuffData::C_DIV_GRAP, 5, With(&Status::m_nInt, 100));
    Give(Player(), BuffData::C_DIV_UPTURN_ADD, 5, With(&Status::m_nInt, 5));
    EXPECT_EQ(Stats(Player()).m_nInt, 44); // (10 + 5) * 1.5 rounded down, * 2
    // The trait's 5 comes in after the multiplying: added before it, the sum would be (10 + 5 + 5)
    // * 1.5 * 2 = 60.
    GiveTrait(Player(), Status::C_TYP_DANGER_BOOK);
    EXPECT_EQ(Stats(Player()).m_nInt, 49);
    // The additive part is now far below zero, yet the effective stat stops at 0.
    Give(Player(), BuffData::C_DIV_DOWNTURN_ADD, 5, With(&Status::m_nInt, -99));
    EXPECT_EQ(Stats(Player()).m_nInt, 0);
    EXPECT_EQ(Hp(Player()), 7);
}

TEST_F(EffectiveStats, SetTheWalkingStaminaAndTrapAvoidance)
{
    StartBlank();
    SetStat(Player(), &Status::m_nAgi, 25);
    EXPECT_EQ(Stats(Player()).m_nWalkStamina, 12);
    Wear({kCurse, equipment::kTrapAvoidance, equipment::kTrapAvoidance});
    EXPECT_EQ(Stats(Player()).m_nWalkStamina, 11);
    EXPECT_EQ(Stats(Player()).m_nTrapRate, 30);
    // HoldCard only changes the hand. The effect given next brings the recomputation that lets the
    // card count, so the order matters.
    HoldCard(CardData::C_WAIT_WALK);
    Give(Player(), BuffData::C_DIV_FORM_DORAGON, 1);
    EXPECT_EQ(Stats(Player()).m_nWalkStamina, 8);
}

TEST_F(EffectiveStats, TheHandAndTheCartWidenTheBag)
{
    StartBlank();
    // An id that belongs to no card. The recomputation drops it from the hand, which leaves the
    // one real card for the count below.
    GameMain::m_PlayerData->m_HandArray.Add(987654);
    HoldCard(CardData::C_WAIT_BAG);
    Stats(Player()).AddLongBuffList(BuffData::C_LONG_NIGURUMA_EXE);
    Player()->SetRealStatus();
    // A reset bag holds 20, so the card and the cart add 11 between them.
    EXPECT_EQ(GameMain::m_PlayerData->m_BagItemMax, 31);
    EXPECT_EQ(GameMain::m_PlayerData->m_HandArray.Count(), 1);
}

TEST_F(EffectiveStats, APetLinkLendsStatsButNoRates)
{
    StartBlank();
    const Ref<UnitData> pet = AddPet(Near(1, 0))->m_FriendUnit;
    SetStat(pet, &Status::m_nStr, 100);
    SetStat(pet, &Status::m_nAtackRate, 150);
    SetStat(Player(), &Status::m_nGetExpRate, 10);
    // At -95 the pet lends 5 of its 100 strength.
    Link(Player(), pet, -95);
    // Each side's stats feed the other's. Repeating the recomputation shows that the loans do not
    // pile up, which a single pass could miss.
    for (int i = 0; i < 50; ++i) {
        Player()->SetRealStatus();
        pet->SetRealStatus();
    }
    EXPECT_NEAR(Stats(Player()).m_nStr, 5, 1);
    EXPECT_EQ(Stats(Player()).m_nMaxHp, kSturdyHp);
    EXPECT_EQ(Stats(Player()).m_nAtackRate, 100);
    EXPECT_EQ(Stats(Player()).m_nGetExpRate, 10);
}

TEST_F(EffectiveStats, AResetLeavesNothingOfTheRunsEffects)
{
    StartRun();
    const int strength = Stats(Player()).m_nStr;
    UnitData::LevelUpProc(Player(), nullptr, 9, false);
    Stats(Player()).AddLongBuffList(BuffData::C_LONG_NIGURUMA_EXE);
    Give(Player(), BuffData::C_DIV_UPTURN_ADD, 5, With(&Status::m_nStr, 40));
    // Has to undo three different things: the gained levels, the long effect that widens the bag
    // and the timed strength bonus.
    Player()->PlayerStatusInit();
    EXPECT_EQ(Stats(Player()).m_nStr, strength);
    EXPECT_EQ(Stats(Player()).m_nLevel, 1);
    EXPECT_EQ(GameMain::m_PlayerData->m_BagItemMax, 20);
}

using Levels = UnitsTest;

TEST_F(Levels, RiseOnceExperienceExceedsTheTable)
{
    StartBlank();
    SetGrowth(Player(), 200);
    Player()->GetExpProc(1);
    UnitData::LevelUpProc(Player(), Player()->Chip(), true);
    EXPECT_EQ(Stats(Player()).m_nLevel, 1);

    Stats(Player()).m_nNowHp = 1;
    // Experience is now 15, which gives three levels at once. Growth of 200 percent means 2 HP a
    // level, hence the 6, and the current HP goes from 1 to the new maximum.
    Player()->GetExpProc(14);
    UnitData::LevelUpProc(Player(), Player()->Chip(), true);
    EXPECT_EQ(Stats(Player()).m_nLevel, 4);
    EXPECT_EQ(Hp(Player()), kSturdyHp + 6);
    EXPECT_TRUE(Logged("はレベルが  3 上がった\n最大HPが 6上がった\nSTRが 0 上がった\nVITが 0 上がった\nAGIが 0"));

    // Experience falls to 14, the most that still counts as level 3, and the 2 HP of the lost
    // level go with it.
    UnitData::LevelDownProc(Player(), Player()->Chip());
    EXPECT_EQ(Stats(Player()).m_lExp, 14);
    EXPECT_EQ(Hp(Player()), kSturdyHp + 4);
    EXPECT_TRUE(Logged("レベルが  1 下がった\n最大HPが -2下がった\n"));
}

TEST_F(Levels, BonusesRaiseExperienceAndSomeDungeonsHalveIt)
{
    StartBlank();
    SetStat(Player(), &Status::m_nGetExpRate, 50);
    GameMain::m_AdvInf->m_NowDungeonData->m_nLimit = DungeonData::kHalfExperience;
    Player()->GetExpProc(10);
    // The bonus makes 15 of the 10 points. Halving gives 7.5, booked as 8, while the running total
    // keeps the full 15.
    EXPECT_EQ(Stats(Player()).m_lExp, 8);
    EXPECT_EQ(Stats(Player()).m_lAllExp, 15);

    Give(Player(), BuffData::C_DIV_EXPUP_CNT, 1, With(&Status::m_nGetExpRate, 100));
    Give(Player(), BuffData::C_DIV_GYAKYO, 5);
    // Below full HP, the same 10 points bring 60 with both effects on, four times the earlier 15.
    // The effect with a count of 1 is used up by this one gain.
    --Stats(Player()).m_nNowHp;
    Player()->GetExpProc(10);
    EXPECT_EQ(Stats(Player()).m_lAllExp, 15 + 60);
    EXPECT_FALSE(Player()->CheckBuff(BuffData::C_DIV_EXPUP_CNT));
}

TEST_F(Levels, CanBeForcedPastEitherEndOfTheTable)
{
    StartBlank();
    UnitData::LevelUpProc(Player(), nullptr, 1100, false);
    UnitData::LevelDownProc(Player(), nullptr);
    EXPECT_EQ(Stats(Player()).m_nLevel, 1100);
    // Past the end of the table, experience is held at the last entry.
    EXPECT_EQ(Stats(Player()).m_lExp, GameMain::m_ExpTable.Last());

    const Ref<UnitData> novice = AddDummy(Near(1, 0));
    UnitData::LevelDownProc(novice, nullptr);
    EXPECT_EQ(Stats(novice).m_lExp, 0);
}

TEST_F(Levels, TheRestOfAGrowthRateIsAChance)
{
    // 150 percent is 1 for certain and a 50 percent chance of 1 more. The draws sit on either side
    // of the limit: 49 wins the extra point, 50 does not.
    Rig({{49}, {50}});
    EXPECT_EQ(UnitData::GetGrwStatus(150), 2);
    EXPECT_EQ(UnitData::GetGrwStatus(150), 1);
}

using Equipping = UnitsTest;

TEST_F(Equipping, FillsTheSecondSlotAndThenReplacesTheFirst)
{
    StartRun();
    // Three pieces of each kind go to slots 0, 1, 0 and 5, 6, 5. Each third piece sends the first
    // one to the bag, which makes the two items counted at the end.
    for (const auto& [division, first] : {std::pair{ItemData::C_EQP_DIV_HAND, 0}, {ItemData::C_EQP_DIV_ACS, 5}})
        for (int expected : {first, first + 1, first})
            EXPECT_EQ(Player()->ItemEquipe(Gear(division), UnitData::kFromBag), expected);
    EXPECT_EQ(Player()->ItemEquipe(Gear(ItemData::C_EQP_DIV_FOOT), UnitData::kFromBag), UnitData::C_EQP_FOOT);
    EXPECT_EQ(Bag().Count(), 2);
}

TEST_F(Equipping, ATwoHanderNeedsRoomForWhatBothHandsHeld)
{
    StartRun();
    Player()->m_arrEquipe[0] = Player()->m_arrEquipe[1] = Gear(ItemData::C_EQP_DIV_HAND);
    const Ref<ItemData> greatsword = Gear(ItemData::C_EQP_DIV_HAND, {}, ItemData::C_HAND_TWO);
    // With 19 of 20 places taken, the two pieces in hand do not fit, so equipping from the floor
    // changes nothing. From the bag, the sword frees its own place: 18 + 2 = 20.
    Bag().Resize(19, greatsword);
    EXPECT_EQ(Player()->ItemEquipe(greatsword, UnitData::kFromFloor), -1);
    EXPECT_EQ(Bag().Count(), 19);
    EXPECT_EQ(Player()->ItemEquipe(greatsword, UnitData::kFromBag), UnitData::C_EQP_RIGHT);
    EXPECT_FALSE(Player()->m_arrEquipe[UnitData::C_EQP_LEFT]);
    EXPECT_EQ(Player()->WeponCheck(ItemData::C_WEP_DIV_BOW, true), 1);
    EXPECT_EQ(Player()->WeponCheck(greatsword->m_nItemDivWepon, false), 0);
}

TEST_F(Equipping, ACurseHoldsInsideTheDungeon)
{
    StartRun();
    Wear({kCurse});
    // The refusal shows in three ways: the result -1, the piece still in its slot and an alert on
    // screen.
    EXPECT_EQ(Player()->ItemRelease(UnitData::C_EQP_ACS1, UnitData::kFromEquipmentList), -1);
    EXPECT_TRUE(Player()->m_arrEquipe[UnitData::C_EQP_ACS1]);
    EXPECT_TRUE(GameMain::m_DispAlertObject);
}

using Allies = UnitsTest;

TEST_F(Allies, APetAnswersAtItsJobLevelAndOnlyTwoAreOut)
{
    StartRun();
    const Ref<FriendData> pet = MakePet();
    pet->SkillSet();
    // Set on the job, not on the unit, whose effective level follows it.
    pet->m_FriendUnit->m_clsJob->m_nJobLevel = 14;
    pet->CallPet(Player()->m_clsPos, nullptr);
    pet->m_FriendUnit->SetRealStatus();
    EXPECT_EQ(Stats(pet->m_FriendUnit).m_nLevel, 14);
    EXPECT_EQ(pet->m_SkillNo.Count(), 5);
    // The pet knows five skills, but its unit is given only the first two.
    EXPECT_TRUE(pet->m_FriendUnit->m_arrSkillNo == (List<int>{pet->m_SkillNo[0], pet->m_SkillNo[1]}));
    EXPECT_EQ(pet->m_Eye, 3);
    EXPECT_EQ(pet->m_FriendUnit->Chip()->Name(), "ObjectFrend_00");

    AddPet(Player()->m_clsPos);
    // The third pet in all: this call is refused and logged, and the map keeps two.
    AddPet(Player()->m_clsPos);
    EXPECT_EQ(Map()->m_FriendArray.Count(), 2);
    EXPECT_TRUE(Logged("テイムモンスターは２体までしか同時に行えません"));

    pet->m_FriendId = FriendData::CreateFriendId();
    EXPECT_NE(pet->m_FriendId, FriendData::CreateFriendId());
    EXPECT_EQ(pet->CreateCallItem()->m_nFriendArrayIndex, pet->m_FriendId);
}

TEST_F(Allies, ASkilledPuppeteerWorksMoreDolls)
{
    StartBlank();
    // Four dolls are out, one above the plain limit of 3. The limit goes by kind, so a summon of
    // another kind still passes.
    for (int x = 1; x <= 4; ++x)
        AddAlly(Near(x, 3))->m_FriendDiv = FriendData::C_DIV_DOLL;
    EXPECT_FALSE(FriendData::CheckSummon("人形", FriendData::C_DIV_DOLL, Near(0, 0)));
    EXPECT_TRUE(Logged("人形は3体までしか同時に操れません\n人形の呼び出しに失敗した"));
    EXPECT_TRUE(FriendData::CheckSummon("竜", FriendData::C_DIV_SAMON, Near(0, 0)));

    GiveTrait(Player(), Status::C_TYP_DOLL_UP);
    SetStat(Player(), &Status::m_nDex, 200);
    EXPECT_FALSE(FriendData::CheckSummon("人形", FriendData::C_DIV_DOLL, Near(0, 0)));
    // The trait and dexterity alone did not make room for a fifth doll; intelligence is needed as
    // well.
    SetStat(Player(), &Status::m_nInt, 130);
    EXPECT_TRUE(FriendData::CheckSummon("人形", FriendData::C_DIV_DOLL, Near(0, 0)));
}

} // namespace
