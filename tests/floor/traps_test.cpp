/*
 * Sets traps off in two ways and checks what becomes of the victim, the floor and the trap's
 * picture. StepOn lays a trap beside the player and walks onto it, so the whole turn runs, while
 * Fire takes one from the master data and applies it straight to a chosen unit, wherever that unit
 * stands. Near counts from the player's present cell, so a position needed after a step has to be
 * kept beforehand.
 */
#include "engine/ui/image.h"
#include "play/game_button.h"
#include "play/game_disp.h"
#include "support/dungeon_test.h"
#include "units/buff_data.h"

namespace {

class Traps : public DungeonTest {
protected:
    // The trap goes on the cell to the right, which therefore has to be free to enter. A second
    // call lays its trap one cell further on if the first left the player where they stepped.
    Ref<TrapData> StepOn(int kind)
    {
        const Ref<TrapData> trap = AddTrap(Near(1, 0), kind);
        Step(kRight);
        return trap;
    }

    // The victim need not stand on the trap, as the effect is called directly. TrapEffect has to
    // answer with the trap's own kind, which is checked on every call.
    static void Fire(int kind, const Ref<UnitData>& victim, int power = TrapData::kNoPower)
    {
        const Ref<TrapData> trap = TrapData::GetTrapFromMaster(kind);
        trap->m_value = power;
        EXPECT_EQ(trap->TrapEffect(victim), kind);
    }
};

TEST_F(Traps, AilmentsLastLongerOnTheEnemiesOfATrapMaster)
{
    StartRun();
    GiveTrait(Player(), Status::C_TYP_TRAP_UP);
    const Ref<UnitData> enemy = AddDummy(Near(3, 0));
    struct Case {
        int kind;
        int effect;
        int onPlayer;
        int onEnemy;
    };
    // The player owns the trait yet suffers the plain length. On the enemy it adds 5 turns, so
    // poison goes from 10 to 15, except for burning, which stays at 5.
    for (const Case& c : {Case{TrapData::C_TRAP_HASAMI, BuffData::C_DIV_NOTMOVE, 10, 15},
                          {TrapData::C_TRAP_CONFUSE, BuffData::C_DIV_CONFUSE, 5, 10},
                          {TrapData::C_TRAP_POISON, BuffData::C_DIV_POISON, 10, 15},
                          {TrapData::C_TRAP_PARALYZE, BuffData::C_DIV_PARALYZE, 5, 10},
                          {TrapData::C_TRAP_BIRNING, BuffData::C_DIV_BURNING, 5, 5}}) {
        Fire(c.kind, Player());
        Fire(c.kind, enemy);
        EXPECT_EQ(Player()->GetBuffData(c.effect)->m_nEnd, c.onPlayer) << c.kind;
        EXPECT_EQ(enemy->GetBuffData(c.effect)->m_nEnd, c.onEnemy) << c.kind;
    }
}

TEST_F(Traps, BladesAndFireIgnoreDefence)
{
    StartRun();
    const Ref<UnitData> enemy = AddDummy(Near(3, 0));
    // If defence counted, a vitality this high would show in the small damages below. The trait is
    // there because C_TRAP_EDGE_KAI can kill outright, which would spoil its exact figures.
    SetStat(enemy, &Status::m_nVit, 500);
    GiveTrait(enemy, Status::C_TYP_NOT_KILLING);
    struct Case {
        int kind;
        int power;
        bool mastery;
        int damage;
    };
    // With -1 the plain blade does 10, and C_TRAP_EDGE_KAI doubles whatever the power is, so 20
    // gives 40. Mastery adds half to a power that was set: 21 gives 31.5, rounded to 32, and 20
    // gives 20 * 2 * 1.5 = 60. It leaves the 10 of a blade without power alone.
    for (const Case& c : {Case{TrapData::C_TRAP_EDGE, -1, false, 10},
                          {TrapData::C_TRAP_EDGE_KAI, 20, false, 40},
                          {TrapData::C_TRAP_EDGE_KAI, -1, false, 20},
                          {TrapData::C_TRAP_BIRNING, -1, false, 10},
                          {TrapData::C_TRAP_EDGE, -1, true, 10},
                          {TrapData::C_TRAP_EDGE, 21, true, 32},
                          {TrapData::C_TRAP_EDGE_KAI, 20, true, 60}}) {
        // The trait is never taken away again, so the rows with mastery have to come last. It is
        // given once per such row, and the expected damages allow for no stacking.
        if (c.mastery)
            GiveTrait(Player(), Status::C_TYP_TRAP_UP);
        // Refilled for each row and well above the largest damage, 60, so that no row ends in a
        // death.
        SetHp(enemy, 95);
        Fire(c.kind, enemy, c.power);
        EXPECT_EQ(95 - Hp(enemy), c.damage) << c.kind << " of power " << c.power;
    }
}

TEST_F(Traps, TheKeenBladeKillsOneInFive)
{
    StartRun();
    int deaths = 0;
    for (int i = 0; i < 150; ++i) {
        // A survivor is used again, and a new enemy is made only after a death, so there is one
        // target at a time.
        const Ref<UnitData> enemy = Map()->m_EnemyArray.Empty() ? AddDummy(Near(3, 0)) : Map()->EnemyUnits()[0];
        Fire(TrapData::C_TRAP_EDGE_KAI, enemy, 1);
        deaths += Hp(enemy) == 0 && Map()->m_EnemyArray.Empty();
    }
    // One in five of 150 is 30, with a standard deviation of about 4.9, so the margin of 12 is
    // nearly two and a half deviations each way.
    EXPECT_NEAR(deaths, 30, 12);
}

// Nothing is expected by name here: the point is that PassTurns and Step get through for each
// kind, first with an enemy as the victim and then with the player.
TEST_F(Traps, EachKindLetsTheTurnComeBackEvenWhenItKills)
{
    for (int kind = 0; kind < 18; ++kind) {
        SCOPED_TRACE(kind);
        StartRun({"#######", //
                  "#@....#", //
                  "#######"});
        AddTrap(Near(2, 0), kind)->m_EnemyHit =
            kind != TrapData::C_TRAP_STAIRS && kind != TrapData::C_TRAP_RETURN && kind != TrapData::C_TRAP_CONTINUE;
        // In this corridor the trap lies between the enemy and the player, so an enemy that comes
        // closer has to cross it. With 1 HP left, any damage kills it.
        SetHp(AddEnemy(Near(3, 0))->m_EnemeyUnit, 1);
        PassTurns(2);
        // The enemy may have survived and come up to the player, and then there is no free cell
        // for the second trap.
        if (Map()->IsVacant(Near(1, 0))) {
            Player()->m_clsRealStatus->m_nNowHp = 1;
            StepOn(kind);
        }
    }
}

TEST_F(Traps, BombsHalveTheHpOfThoseInRange)
{
    StartRun();
    SetHp(Player(), 100);
    // The first blast is one cell to the right of the start, which leaves this enemy one across
    // and two down, out of reach. The second is another cell on, with the enemy straight below at
    // a distance of two, and the big bomb does reach that.
    const Ref<UnitData> enemy = AddDummy(Near(2, 2), 100);
    StepOn(TrapData::C_TRAP_BOMB);
    EXPECT_EQ(Hp(Player()), 50);
    EXPECT_EQ(Hp(enemy), 100);
    StepOn(TrapData::C_TRAP_BOMB_BIG);
    EXPECT_EQ(Hp(enemy), 50);
    EXPECT_TRUE(Map()->m_TrapArray.Empty());
}

TEST_F(Traps, TheWindBlowsItsVictimTheWayItWasSet)
{
    StartRun();
    const Pos trap = Near(1, 0);
    // For this kind m_value is a direction and not a power. Up means a smaller y, and the wind
    // carries its victim two cells.
    AddTrap(trap, TrapData::C_TRAP_WIND)->m_value = kUp;
    Step(kRight);
    EXPECT_EQ(Player()->m_clsPos, trap.Add(0, -2));
}

TEST_F(Traps, ThePlayerDropsThingsWhoeverTrips)
{
    StartRun();
    Equip(1202);
    GiveItem(0);
    const Ref<UnitData> enemy = AddDummy(Near(3, 0));
    // The enemy is the victim, but it is the player's sword and bag item that end up on the floor,
    // one from each trap.
    Fire(TrapData::C_TRAP_EQP_DROP, enemy);
    Fire(TrapData::C_TRAP_BAG_DROP, enemy);

    EXPECT_FALSE(Player()->m_arrEquipe[UnitData::C_EQP_RIGHT]);
    EXPECT_TRUE(Bag().Empty());
    EXPECT_EQ(Map()->m_ItemArray.Count(), 2);
}

TEST_F(Traps, APitKillsAnEnemy)
{
    StartRun();
    Fire(TrapData::C_TRAP_FALL, AddDummy(Near(3, 0)));
    EXPECT_TRUE(Map()->m_EnemyArray.Empty());
    // The enemy's fall must not leave the player's keys locked.
    EXPECT_FALSE(GameButton::m_KeyStopFlg);
}

TEST_F(Traps, MonstersGatherOnlyInRoomsAndAtTheFloorsLevel)
{
    StartRun({"############", //
              "#@,,.......#", //
              "####.......#", //
              "####.......#", //
              "############"});
    // Has to be set before any monster is made, as it is added to the level each kind has in the
    // master data.
    GameMain::m_AdvInf->m_NowDungeonData->GetFloorInf(1)->m_LevelUp = 4;
    StepOn(TrapData::C_TRAP_MONSTER);
    EXPECT_TRUE(Logged("ここでは敵は集まらない"));
    EXPECT_TRUE(Map()->m_EnemyArray.Empty());

    // The trap was in the corridor, where nobody gathers. Two more steps lead to the first cell of
    // the room, and there the same effect is called without a trap.
    Step(kRight);
    Step(kRight);
    TrapData::CreateEnemys(Player());
    EXPECT_TRUE(Logged("室内にモンスターが発生した！"));
    EXPECT_GE(Map()->m_EnemyArray.Count(), 4) << "five, less one that drew the player's cell";
    for (const Ref<UnitData>& enemy : Map()->EnemyUnits()) {
        EXPECT_EQ(Map()->GetCellUnitData(enemy->m_clsPos), enemy);
        EXPECT_TRUE(Map()->CheckWithRoom(Player(), enemy));
        EXPECT_EQ(enemy->m_clsRealStatus->m_nLevel,
                  GameMain::m_EnemyMaster_dic[enemy->m_nUnitId]->m_EnemeyUnit->m_clsBaseStatus->m_nLevel + 4);
    }
}

TEST_F(Traps, AChipIsTintedAndHiddenUnlessItIsAWayOut)
{
    StartRun();
    const auto chip = [](int kind, int dx) {
        const Ref<TrapData> trap = TrapData::GetTrapFromMaster(kind);
        trap->CreateObject(MakeRef<DungeonObject>(trap, Near(dx, 0)));
        return Map()->Cell(Near(dx, 0)).m_TrapObject->Get<Image>();
    };
    GameMain::m_AdvInf->m_NowDungeonData->GetFloorInf(1)->m_ChipId = 2;
    // An alpha of 0 keeps the trap hidden while its tint is already set. The way on,
    // C_TRAP_CONTINUE, is opaque from the start.
    EXPECT_EQ(chip(TrapData::C_TRAP_POISON, 1)->GetColor(), (Color{0, 1, 0, 0}));
    EXPECT_EQ(chip(TrapData::C_TRAP_FALL, 2)->GetColor(), (Color{0.5f, 0.7f, 1, 0}));
    EXPECT_EQ(chip(TrapData::C_TRAP_CONTINUE, 3)->GetColor(), kWhite);

    // With "1" here, stairs made on floor 1 take the picture of the way back.
    GameMain::m_AdvInf->m_NowDungeonData->m_strFloor = "1";
    EXPECT_EQ(chip(TrapData::C_TRAP_STAIRS, 4)->GetSprite(), TrapData::m_TrapImage[TrapData::C_TRAP_RETURN]);
}

TEST_F(Traps, APitHasTheColourOfTheFloorItOpensIn)
{
    StartRun();
    struct Case {
        int chipSet;
        Color tint;
    };
    const List<Case> cases{{0, GameDisp::m_DgnNormalColor},
                           {4, GameDisp::m_DgnDarkColor},
                           {5, GameDisp::m_DgnForestColor},
                           {6, kBlack},
                           {-1, kBlack}};
    // Counts from 1 because it is also the distance from the player, which gives each pit a cell
    // of its own.
    for (int dx = 1; dx <= cases.Count(); ++dx) {
        const Case& c = cases[dx - 1];
        SCOPED_TRACE(c.chipSet);
        // The colour is picked in CreateObject, so the chip set has to be in place first. Numbers
        // without a colour of their own, such as 6 and -1, give black.
        GameMain::m_AdvInf->m_NowDungeonData->GetFloorInf(1)->m_ChipId = c.chipSet;
        const Ref<TrapData> pit = TrapData::GetTrapFromMaster(TrapData::C_TRAP_FALL);
        pit->CreateObject(MakeRef<DungeonObject>(pit, Near(dx, 0)));
        EXPECT_EQ(Map()->Cell(Near(dx, 0)).m_TrapObject->Get<Image>()->GetColor(), c.tint.WithAlpha(0));
    }
}

} // namespace
