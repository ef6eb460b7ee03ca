/*
 * Checks the order and the cost of a turn: what falls due when one passes, when allies and enemies
 * act, and how effects change the count. Tests either let turns pass, or start one with ChangeTurn
 * or an action and watch it frame by frame through the turn flags in GameDisp. Exact hit points,
 * stamina and turn counts are compared, so a tick that comes twice or not at all shows up.
 */
#include "actions/card_data.h"
#include "play/game_button.h"
#include "play/game_disp.h"
#include "support/dungeon_test.h"
#include "units/buff_data.h"

namespace {

class TurnLoop : public DungeonTest {
protected:
    static Status& Stats() { return *Player()->m_clsRealStatus; }
    static std::int64_t Turns() { return GameMain::m_AdvInf->m_lNowTurn; }
    // The status passed along is a fresh one, so what matters to the tests is the kind of effect
    // and its number of turns.
    static void Afflict(const Ref<UnitData>& unit, int kind, int turns)
    {
        unit->SetBuff(nullptr, "試し", kind, MakeRef<Status>(), turns, BuffData::C_IMG_UP);
    }
};

TEST_F(TurnLoop, StaminaFallsAndHpComesBackOnEveryTenthTurn)
{
    StartRun();
    ASSERT_EQ(Stats().m_nWalkStamina, 10);
    Stats().m_nNowHp = 5;
    // Nine turns change nothing; the tenth takes one stamina and gives one regeneration. The
    // second round of ten shows that the count starts over.
    PassTurns(9);
    EXPECT_EQ(Stats().m_nNowStamina, 100);
    EXPECT_EQ(Hp(Player()), 5);
    PassTurns(1);
    EXPECT_EQ(Stats().m_nNowStamina, 99);
    EXPECT_EQ(Hp(Player()), 5 + Stats().m_nRegene);
    PassTurns(10);
    EXPECT_EQ(Stats().m_nNowStamina, 98);
    EXPECT_EQ(Turns(), 20);
}

TEST_F(TurnLoop, StarvingCostsHpUntilTheDeathDialogOpensOnce)
{
    StartRun();
    Stats().m_nNowStamina = 0;
    Stats().m_nNowHp = 2;
    PassTurns();
    EXPECT_EQ(Hp(Player()), 1);
    EXPECT_TRUE(Logged("空腹で体力が減りました"));
    PassTurns();
    Wait(10);
    EXPECT_TRUE(Shown("DeathMessage"));
    // A second death dialog would raise this count.
    EXPECT_EQ(GameMain::m_MessageObject->ChildCount(), 2);
}

TEST_F(TurnLoop, OthersWalkDuringAStepButWaitForAnAttack)
{
    StartRun();
    const Ref<UnitData> enemy = AddEnemy(Near(0, -3), kSlime, EnemyData::C_AI_SERCH)->m_EnemeyUnit;
    GameButton().AttackExecute();
    // One frame before the blow is over the enemy must still stand where it was.
    Wait(UnitData::m_AtackFrame - 1);
    EXPECT_EQ(enemy->m_clsPos, Near(0, -3));
    FinishTurn();
    EXPECT_EQ(enemy->m_clsPos, Near(0, -2));

    GameMain::m_PlayerData->MoveExecute(kDown);
    Wait();
    // Near counts from the player, who has just moved one cell down. The same offset as before
    // therefore means that the enemy walked a cell at the same time.
    EXPECT_EQ(enemy->m_clsPos, Near(0, -2));
    Wait(UnitData::m_MoveFrame - 1);
    EXPECT_FALSE(GameDisp::m_EnemyTurn);
}

TEST_F(TurnLoop, AlliesStrikeBeforeEnemiesAndTwiceWhenOrderedTo)
{
    StartRun();
    const Ref<UnitData> target = AddDummy(Near(2, 0));
    const Ref<FriendData> ally = AddAlly(Near(1, 0), FriendData::C_AI_DOLL_ATTACK);
    const auto swingsOfATurn = [&] {
        int swings = 0;
        GameDisp::ChangeTurn();
        for (bool swinging = false; GameDisp::m_EnemyTurn; Wait()) {
            // The doll strikes with its fists or with a straight punch, as it pleases.
            const int motion = ally->m_FriendUnit->m_MotionDiv;
            const bool now = motion == UnitData::C_MTN_ATTACK || motion == UnitData::C_MTN_FRONT_SKILL;
            // Counts the start of a swing, not its frames: a motion that goes on from the previous
            // frame adds nothing.
            swings += now && !swinging;
            swinging = now;
            EXPECT_TRUE(!now || GameDisp::m_EnemyMove) << "the enemies have decided already";
        }
        return swings;
    };
    EXPECT_EQ(swingsOfATurn(), 1);
    GameDisp::m_FriendSecondMove = true;
    EXPECT_EQ(swingsOfATurn(), 2);
    EXPECT_LT(Hp(target), kSturdyHp);
}

TEST_F(TurnLoop, AnEnemyThatDiesOfItsEffectsDoesNotCostTheNextItsTick)
{
    StartRun();
    const Ref<UnitData> first = AddDummy(Near(3, 0)), second = AddDummy(Near(4, 0));
    Afflict(first, BuffData::C_DIV_13_DEATH, 1);
    Afflict(second, BuffData::C_DIV_POISON, 5);
    PassTurns();
    EXPECT_FALSE(first->IsOnFloor());
    // The first enemy leaves the floor while the effects are being worked through. If that made
    // the loop skip its neighbour, the poison would still stand at 5.
    EXPECT_EQ(second->GetBuffData(BuffData::C_DIV_POISON)->m_nEnd, 4);
}

TEST_F(TurnLoop, EffectsGiveAndTakeTurns)
{
    struct Case {
        int kind;
        // Two means that half of the four steps were free; five means that one turn more than the
        // steps was spent.
        int turnsForFourSteps;
    };
    for (const Case& c :
         {Case{BuffData::C_DIV_MOVE_BUFF, 2}, {BuffData::C_DIV_REMOVE, 2}, {BuffData::C_DIV_DONT_MOVE, 5}}) {
        StartRun();
        Afflict(Player(), c.kind, 2);
        for (int i = 0; i < 4; ++i)
            Step(kRight);
        EXPECT_EQ(Turns(), c.turnsForFourSteps) << "kind " << c.kind;
    }
}

TEST_F(TurnLoop, FleetFootMakesEveryOtherStepFree)
{
    StartRun();
    GiveTrait(Player(), Status::C_TYP_IDATEN);
    for (int i = 0; i < 6; ++i)
        Step(kRight);
    EXPECT_EQ(Turns(), 3);
    PassTurns();
    EXPECT_FALSE(Logged("韋駄天の状態になった"));
    PassTurns();
    EXPECT_TRUE(Logged("韋駄天の状態になった"));
}

TEST_F(TurnLoop, CharmAndSongsReachOnlyHostilesInRange)
{
    StartRun();
    const Ref<UnitData> beside = AddDummy(Near(1, 1)), near = AddDummy(Near(3, 0)), far = AddDummy(Near(4, 0));
    const Ref<UnitData> ally = AddAlly(Near(-1, 0))->m_FriendUnit;
    GiveTrait(Player(), Status::C_TYP_CHARM);
    SetStat(Player(), &Status::m_nLuc, 98);
    SetStat(Player(), &Status::m_nMnd, 100);
    const Ref<Status> upkeep = MakeRef<Status>();
    upkeep->m_nStaminaRate = 1; // a song costs its stamina rate each turn
    Player()->SetBuff(nullptr, "デスメタル", BuffData::C_DIV_KASHO_DEATHMETAL, upkeep, 5, BuffData::C_IMG_UP);
    // The charm stuns only the enemy next to the player and spares the ally beside them. The song
    // reaches three cells, so it hurts the second enemy but not the one four cells away.
    PassTurns();
    EXPECT_TRUE(beside->CheckBuff(BuffData::C_DIV_STUN));
    EXPECT_FALSE(near->CheckBuff(BuffData::C_DIV_STUN) || ally->CheckBuff(BuffData::C_DIV_STUN));
    EXPECT_LT(Hp(near), kSturdyHp);
    EXPECT_EQ(Hp(far), kSturdyHp);
}

TEST_F(TurnLoop, ThePrayerCardHealsTwentyTimes)
{
    constexpr int kPrayer = 416;
    StartRun();
    PlayerData& save = *GameMain::m_PlayerData;
    save.m_HandArray = {kPrayer};
    // A high maximum keeps the healing from being capped.
    SetHp(Player(), 500);
    Stats().m_nNowHp = 1;
    PassTurns(19);
    EXPECT_EQ(save.m_HandArray, List<int>{kPrayer});
    PassTurns(2);
    EXPECT_TRUE(Logged("祈りを発動し5回復した(20回目)"));
    // Twenty prayers of 5 give 100, and regeneration falls due on turns 10 and 20. The 21st turn
    // adds nothing because the card has gone to the graveyard.
    EXPECT_EQ(Hp(Player()), 1 + 100 + 2 * Stats().m_nRegene);
    EXPECT_TRUE(save.m_HandArray.Empty());
    EXPECT_EQ(save.m_GraveyardArray, List<int>{kPrayer});
}

TEST_F(TurnLoop, TheFrameEndsWhenThePlayerDiesInIt)
{
    StartRun();
    GameMain::m_PlayerData->SetEye(1, PlayerData::C_EYE_DIV_SET);
    const Ref<UnitData> enemy = AddEnemy(Near(0, 1))->m_EnemeyUnit;
    Player()->m_DamageArray = {1};
    Player()->StartDamageMotion();
    // Stops one frame before the damage motion ends, so that the fatal effect and the end of the
    // motion meet. The flag still set at the end shows that the enemies never got to decide.
    Wait(UnitData::m_DamageFrame - 1);
    Afflict(Player(), BuffData::C_DIV_13_DEATH, 1);
    GameDisp::ChangeTurn();
    Wait(20);
    EXPECT_TRUE(Shown("DeathMessage"));
    EXPECT_EQ(enemy->m_MotionReserve, UnitData::C_MTN_NON) << "the enemies had their go at a dead player";
    EXPECT_TRUE(GameDisp::m_EnemyMove);
}

TEST_F(TurnLoop, AFailureIsLoggedAndTheNextFrameRunsAgain)
{
    StartRun();
    // An empty entry makes the frame throw. It is removed after a single frame, so exactly one
    // error is expected, and the step that follows shows that the loop still works.
    Map()->m_FriendArray.Add(nullptr);
    Wait();
    Map()->m_FriendArray.Clear();
    EXPECT_EQ(TakeErrors(), 1);
    EXPECT_TRUE(Logged("例外:["));
    Step(kRight);
    EXPECT_EQ(Turns(), 1);
}

} // namespace
