/*
 * Plays unit movement on small floors, often drawn as text, and checks where units and their chips
 * end up, what a step sets off and when an automatic run halts. A test lays its floor with
 * StartRun, where letters mark cells that At finds later, then drives units through helpers such
 * as Step or by calling MotionSet directly. Cell and chip are checked apart, since the cell
 * changes when a motion is set and the chip follows frame by frame. Some tests write to shared
 * state such as the options or the skill table, so the order of setup and checks matters.
 */
#include "actions/skill_data.h"
#include "core/option_data.h"
#include "engine/ui/image.h"
#include "play/game_disp.h"
#include "units/unit_chip.h"
#include "units/units_test.h"

namespace {

constexpr int kHerb = 0;

class Walking : public UnitsTest {
public:
    static Vec2 OffsetFromCell(const Ref<UnitData>& unit)
    {
        // How far the chip lies from the point of the unit's cell. Tests compare it with the value
        // taken at rest, not with zero, so a constant offset of the chip does no harm.
        return unit->Chip()->LocalPosition() - chips::CellPoint(unit->m_clsPos);
    }

    void Run()
    {
        // The 5 stored here must come out as m_MoveFrame when the run is over. The flag goes up
        // last, once the speeds are set, and the game itself lowers it when the run halts.
        GameDisp::m_AutoMoveStartSpeed = 5;
        GameDisp::ChangeGameSpeed(1);
        GameDisp::m_AutoMoveFlg = true;
        // A failed ASSERT returns from Run alone, so the calling test would still go on to its own
        // checks.
        ASSERT_TRUE(WaitFor([] { return !GameDisp::m_AutoMoveFlg; }));
        FinishTurn();
        EXPECT_EQ(UnitData::m_MoveFrame, 5);
    }
};

TEST_F(Walking, AStepTakesItsCellAtOnceAndSwapsWithAnAlly)
{
    StartRun({"#####", "#@a.#", "#####"});
    const Ref<UnitData> ally = AddAlly(At('a'))->m_FriendUnit;
    const Vec2 atRest = OffsetFromCell(Player());
    // Both units change cells before a single frame is played: the player holds 'a', and the ally
    // holds '@' and faces left, the way it has to walk.
    Player()->MotionSet(UnitData::C_MTN_MOVE, Player()->Chip(), At('a'), UnitData::kNoSkill, 5, false);
    EXPECT_EQ(Map()->GetCellUnitData(At('@')), ally);
    EXPECT_EQ(ally->m_nDirection, kLeft);
    // One Motion call plays part of the step and returns true while there is more to play. The
    // player's cell is already 'a', so the chip still lies 40 to the left of it.
    EXPECT_TRUE(Player()->Motion());
    EXPECT_FLOAT_EQ((OffsetFromCell(Player()) - atRest).x, -40);

    PassTurns();
    EXPECT_EQ(Player()->m_clsPos, At('a'));
    EXPECT_EQ(OffsetFromCell(Player()), atRest);
    EXPECT_EQ(OffsetFromCell(ally), atRest);
}

TEST_F(Walking, AStepThatIsCutShortStillEndsOnItsCell)
{
    StartRun();
    const Ref<UnitData> enemy = AddDummy(Near(2, 0));
    const Vec2 atRest = OffsetFromCell(enemy);
    enemy->MotionSet(UnitData::C_MTN_MOVE, enemy->Chip(), Near(3, 0), UnitData::kNoSkill, 6, false);
    // One call leaves the chip between two cells. The damage motion then breaks in and must not
    // leave it stranded there.
    enemy->Motion();
    enemy->StartDamageMotion();
    PlayOut(enemy);
    EXPECT_EQ(OffsetFromCell(enemy), atRest);
}

TEST_F(Walking, WallsAndEnemiesTurnThePlayerWithoutSpendingTheTurn)
{
    StartRun({"####", "#@a#", "##b#", "####"});
    AddDummy(At('a'));
    // Up is a wall and right is the dummy. MoveExecute refuses both but keeps the new facing, and
    // the turn count of 1 at the end comes from the diagonal step alone.
    for (int direction : {kUp, kRight}) {
        EXPECT_FALSE(GameMain::m_PlayerData->MoveExecute(direction));
        EXPECT_EQ(Player()->m_nDirection, direction);
    }
    Step(UnitData::C_DIR_DR); // the player alone may cut a corner
    EXPECT_EQ(Player()->m_clsPos, At('b'));
    EXPECT_EQ(GameMain::m_AdvInf->m_lNowTurn, 1);
}

TEST_F(Walking, AnItemUnderfootIsTakenOrReportedByTheOption)
{
    StartRun({"#######", "#@abcd#", "#######"});
    // 'c' stays empty, so that stepping onto it can show the foot command closing again.
    for (char mark : {'a', 'b', 'd'})
        AddItem(At(mark), kHerb);
    Step(kRight);
    EXPECT_EQ(Bag().Count(), 1);

    GameMain::m_OptionData->m_ItemOnMotion = OptionData::C_ITEM_FOOT;
    Step(kRight);
    EXPECT_TRUE(Logged("の上に乗った"));
    EXPECT_TRUE(GameMain::m_FootCommand->IsActive());
    Step(kRight);
    EXPECT_FALSE(GameMain::m_FootCommand->IsActive());

    GameMain::m_OptionData->m_ItemOnMotion = OptionData::C_ITEM_GET;
    // Twenty copies of the herb fill the bag, so the one at 'd' has to stay on the floor. Of the
    // three laid, the first was taken, which leaves those at 'b' and 'd'.
    Bag().Resize(20, Bag()[0]);
    Step(kRight);
    EXPECT_TRUE(Logged("を拾えませんでした"));
    EXPECT_EQ(Map()->m_ItemArray.Count(), 2);
}

TEST_F(Walking, WhoTriggersATrap)
{
    enum Who { kPlayer, kTrapper, kFlier, kEnemy, kAlly };
    struct Case {
        Who who;
        bool setForEnemies;
        bool fires;
    };
    // The player sets off traps of either side, but the trapper trait spares them those set for
    // enemies, and flight carries them over one that would otherwise fire. An enemy needs a trap
    // set for enemies, while an ally is spared by such a trap.
    for (const Case& c : {Case{kPlayer, false, true},
                          {kPlayer, true, true},
                          {kTrapper, true, false},
                          {kTrapper, false, true},
                          {kFlier, false, false},
                          {kEnemy, false, false},
                          {kEnemy, true, true},
                          {kAlly, true, false}}) {
        SCOPED_TRACE(testing::Message() << c.who << ' ' << c.setForEnemies);
        StartRun({"#####", "#@tu#", "#####"});
        AddTrap(At('t'), TrapData::C_TRAP_POISON)->m_EnemyHit = c.setForEnemies;
        const Ref<UnitData> unit = c.who == kEnemy  ? AddDummy(At('u'))
                                   : c.who == kAlly ? AddAlly(At('u'))->m_FriendUnit
                                                    : Player();
        if (c.who == kTrapper)
            GiveTrait(unit, Status::C_TYP_TRAPPER);
        if (c.who == kFlier)
            Give(unit, BuffData::C_DIV_FLY_LONG, 1);
        unit->MotionSet(UnitData::C_MTN_MOVE, unit->Chip(), At('t'), UnitData::kNoSkill, 0, false);
        PlayOut(unit); // the damage motion that follows a trap has nothing to show, and must end all the same
        EXPECT_EQ(unit->CheckBuff(BuffData::C_DIV_POISON), c.fires);
    }
}

TEST_F(Walking, ATrapCanBeDisarmedButNoWayOut)
{
    for (int kind :
         {TrapData::C_TRAP_POISON, TrapData::C_TRAP_STAIRS, TrapData::C_TRAP_RETURN, TrapData::C_TRAP_CONTINUE}) {
        SCOPED_TRACE(kind);
        StartRun();
        // A rate of 100 is meant to leave nothing to chance in the disarming.
        SetStat(Player(), &Status::m_nTrapRate, 100);
        GiveTrait(Player(), Status::C_TYP_GET_TRAP);
        AddTrap(Near(1, 0), kind);
        Step(kRight);
        // The poison trap leaves the floor and a trap tool turns up in the bag. The other three
        // kinds must stay in place and open their message instead.
        const bool disarmed = kind == TrapData::C_TRAP_POISON;
        EXPECT_EQ(Map()->m_TrapArray.Empty(), disarmed);
        EXPECT_EQ(GameMain::m_PlayerData->CheckBag(ItemData::C_TRAP_TOOL) >= 0, disarmed);
        EXPECT_EQ(GameMain::m_MessageObject->IsActive(), !disarmed);
    }
}

TEST_F(Walking, TrapsAreFoundByASearchOrABlow)
{
    StartRun();
    const Ref<TrapData> ahead = AddTrap(Near(1, 0), TrapData::C_TRAP_POISON);
    const Ref<TrapData> aside = AddTrap(Near(-2, 1), TrapData::C_TRAP_POISON);
    // The blow uncovers the trap in front, and its picture must turn opaque along with the flag.
    Attack();
    EXPECT_TRUE(ahead->m_DispFlg);
    EXPECT_EQ(Map()->Cell(Near(1, 0)).m_TrapObject->Get<Image>()->GetColor().a, 1);
    GiveTrait(Player(), Status::C_TYP_SERCH);
    // The step left cuts the distance to the trap at (-2, 1) from two columns to one, so it
    // becomes a diagonal neighbour that the trait can find.
    Step(kLeft);
    EXPECT_TRUE(aside->m_DispFlg);
}

TEST_F(Walking, TheChipShowsANewFacingAtOnce)
{
    StartRun();
    Face(UnitData::C_DIR_UL);
    Wait();
    const Handle<Image> picture = chips::Picture(Player()->Chip());
    // Facing up-left takes its frames from index 3 on and tilts the picture by -35. The test sets
    // no motion, so an idle chip has to pick up the change.
    EXPECT_EQ(picture->GetSprite(), Player()->m_sprImage[3 + Player()->m_AnimIndex]);
    EXPECT_EQ(picture->Owner()->Rotation(), -35);
}

TEST_F(Walking, ARunFollowsTheCorridorToWhereThereIsAChoice)
{
    const List<List<std::string>> floors{
        {"######", "#@,,,#", "####,#", "#x,,,#", "######"},           // round two bends to the dead end
        {"#######", "#@,x,,#", "###,###", "#######"},                 // a fork
        {"########", "####...#", "#@,x...#", "####...#", "########"}, // the mouth of a room
        {"######", "#@,,##", "###,x#", "######"},                     // a zigzag
    };
    for (const List<std::string>& floor : floors) {
        // The top row is solid wall in all four maps, so the second row tells which one failed.
        SCOPED_TRACE(floor[1]);
        StartRun(floor);
        Run();
        EXPECT_EQ(Player()->m_clsPos, At('x'));
    }
}

TEST_F(Walking, ARunStopsBeforeAnItemAnEnemyOrAKnownTrap)
{
    // Stored as functions because StartRun lays a new floor in each round, and At has to look up
    // 'o' on that one.
    const List<std::function<void()>> obstacles{[&] { AddItem(At('o'), kHerb); }, [&] { AddDummy(At('o')); },
                                                [&] { AddTrap(At('o'), TrapData::C_TRAP_POISON)->m_DispFlg = true; }};
    for (const auto& place : obstacles) {
        StartRun({"#########", "#b@,,xo,#", "#########"});
        // This herb lies behind the player and must not hold the run back.
        AddItem(At('b'), kHerb);
        place();
        Run();
        EXPECT_EQ(Player()->m_clsPos, At('x'));
    }
}

TEST_F(Walking, ARunEndsAfterOneTurnWhenThePlayerSings)
{
    StartRun({"######", "#@,,,#", "######"});
    Give(Player(), BuffData::C_DIV_KASHO_POPS, 1, With(&Status::m_nStaminaRate, 1));
    // Three free cells lie ahead, but the song forbids walking. The refusal is logged once, so the
    // run has to give up instead of trying again.
    Run();
    EXPECT_EQ(TimesLogged("歌唱中は移動を行えない"), 1);
    EXPECT_EQ(GameMain::m_AdvInf->m_lNowTurn, 1);
}

TEST_F(Walking, ASkillThatFailsAtTheEndOfItsMotionStillGivesTheTurnBack)
{
    StartRun();
    // A heal rewritten into a blow, which finds no target at the end of a motion without one.
    Ref<SkillData> row;
    for (const auto& [id, skill] : GameMain::m_SkillMaster_dic)
        if (!row && skill->m_nEffectNo == SkillData::C_ECT_HEALING)
            row = skill;
    ASSERT_TRUE(row);
    // This writes to the shared skill table, so the old effect is put back below. That has to wait
    // until the motion has ended, because the effect is carried out only then.
    row->m_nEffectNo = SkillData::C_ECT_ATTACK;

    Player()->MotionSet(UnitData::C_MTN_NONTARGET_SKILL, Player()->Chip(), Player()->GetForwordPos(),
                        row->m_nSkillIdSkill, 4, false);
    GameDisp::ChangeTurn();
    Wait(30);
    row->m_nEffectNo = SkillData::C_ECT_HEALING;
    // The failure shows up as one error, yet the motion is cleared and the enemy turn does not
    // stay open.
    EXPECT_EQ(TakeErrors(), 1);
    EXPECT_EQ(Player()->m_MotionDiv, UnitData::C_MTN_NON);
    EXPECT_FALSE(GameDisp::m_EnemyTurn);
}

} // namespace
