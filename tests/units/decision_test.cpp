/*
 * Checks what computer-run enemies and allies choose to do on their turn, given the floor, the
 * dice, their health and what they see. Most tests place a unit, rig a roll and ask for one
 * decision, which comes back as a single number: a skill, or one of three constants for moving,
 * attacking and waiting. Since such a decision is only reserved and not played, tests that need
 * its effects let real turns pass instead. The two table-driven suites at the end run every listed
 * kind through the turn loop and compare the whole set of deeds seen with the expected one.
 */
#include "core/job.h"
#include "units/units_test.h"

namespace {

using E = EnemyData;
using F = FriendData;

constexpr int kMoves = UnitsTest::kMoves;
constexpr int kAttacks = UnitsTest::kAttacks;
// Shares one int with kMoves, kAttacks and the skill numbers, so it has to differ from all of
// them.
constexpr int kWaits = -3;

class Decisions : public UnitsTest {
public:
    // One that sees the whole of the open room.
    Ref<EnemyData> AddFighter(Pos pos, int kind, int hp = kSturdyHp)
    {
        // Spawned as a slime whatever the kind: the third argument picks the behaviour under test,
        // so a row can name a dragon's or a boss's mind without needing its body.
        const Ref<EnemyData> enemy = AddEnemy(pos, kSlime, kind);
        enemy->m_Eye = 30;
        SetHp(enemy->m_EnemeyUnit, kSturdyHp);
        // Lowered after SetHp, so hp is what is left out of kSturdyHp. Kinds that change their
        // ways when hurt need that gap between the two.
        Stats(enemy->m_EnemeyUnit).m_nNowHp = hp;
        return enemy;
    }

    // What it reserves, or else whether it moves. Nothing of it is played.
    static int Decide(const Ref<EnemyData>& enemy)
    {
        UnitData& unit = *enemy->m_EnemeyUnit;
        // A reservation left by an earlier call would otherwise be read as the new decision, as
        // several tests ask the same enemy again and again.
        unit.ClearAllMotions();
        enemy->EnemyAiProc();
        // Reservations are looked at before movement, so a unit that steps and also reserves
        // something is reported by what it reserved. A plain attack gets its own constant; any
        // other reserved motion is told by its skill number.
        if (unit.m_MotionReserve != UnitData::C_MTN_NON)
            return unit.m_MotionReserve == UnitData::C_MTN_ATTACK ? kAttacks : unit.m_RsvSkillId;
        return unit.m_MotionDiv == UnitData::C_MTN_MOVE ? kMoves : kWaits;
    }
};

TEST_F(Decisions, StepsGoRoundWhatIsInTheWayButCutNoCorners)
{
    struct Case {
        List<std::string> floor; // 'e' steps to 'x'; 'o' is another enemy
        int kind = E::C_AI_SERCH;
    };
    // In the second floor the diagonal towards the player would cut the wall at column 2 of row 1,
    // so the enemy goes straight down first. In the last, one decision carries it two cells, from
    // column 1 to column 3.
    for (const Case& c : {Case{{"######", "#....#", "#eo.@#", "#.x..#", "######"}},
                          {{"#####", "#e###", "#x.@#", "##o##", "#####"}},
                          {{"#######", "#....e#", "#@..ox#", "#######"}}, // -4 is less than 1: down comes first
                          {{"########", "#e.x.@o#", "########"}, E::C_AI_SPEED_MOVE}}) {
        SCOPED_TRACE(c.floor[1]);
        StartRun(c.floor);
        AddDummy(At('o'));
        const Ref<EnemyData> enemy = AddFighter(At('e'), c.kind);
        // The result is not needed: a step changes m_clsPos during the decision itself, before any
        // motion is played.
        Decide(enemy);
        EXPECT_EQ(enemy->m_EnemeyUnit->m_clsPos, At('x'));
    }
}

TEST_F(Decisions, SightDependsOnThePlayersBearingAndTheRoom)
{
    StartRun({"###########", "#e....@,,f#", "###########"});
    const Ref<EnemyData> near = AddEnemy(At('e'), kSlime, E::C_AI_SERCH);
    // The player is five cells away, one more than this, so the enemy waits until the player gets
    // the trait below.
    near->m_Eye = 4;
    EXPECT_EQ(Decide(near), kWaits);
    GiveTrait(Player(), Status::C_TYP_IATSUKAN);
    EXPECT_EQ(Decide(near), kMoves);

    const Ref<EnemyData> outside = AddEnemy(At('f'), kSlime, E::C_AI_SERCH);
    for (const Ref<EnemyData>& watcher : {near, outside}) {
        // With no sight of its own, each watcher now depends on traits. Distance does not settle
        // it: the one five cells away moves, while the one only three cells away, beyond the ','
        // cells, waits.
        watcher->m_Eye = 0;
        GiveTrait(watcher->m_EnemeyUnit, Status::C_TYP_ENEMY_LOOK);
    }
    EXPECT_EQ(Decide(near), kMoves);
    EXPECT_EQ(Decide(outside), kWaits);
}

TEST_F(Decisions, SongsTurnEnemiesAwayOrDrawThemOn)
{
    StartBlank();
    const Ref<EnemyData> enemy = AddFighter(Near(1, 0), E::C_AI_STOP);
    // The enemy now stands between the two, one cell from each, so distance favours neither and
    // the songs can tip the choice.
    const Ref<UnitData> ally = AddAlly(Near(2, 0))->m_FriendUnit;
    // The comma runs the decision first and throws its number away, then returns the reserved
    // destination, which is empty when nothing was aimed at.
    const auto target = [&] { return Decide(enemy), enemy->m_EnemeyUnit->m_MotionRsvDst; };
    EXPECT_EQ(target(), Player()->m_clsPos); // a tie
    Give(Player(), BuffData::C_DIV_KASHO_POPS, 1);
    EXPECT_EQ(target(), ally->m_clsPos);

    Player()->EndBuff(BuffData::C_DIV_KASHO_POPS);
    // This one is not ended again, so it is still on the player in all the checks that follow,
    // including the one with the dead ally.
    Give(Player(), BuffData::C_DIV_ONGYO, 9);
    Give(Player(), BuffData::C_DIV_KASHO_RAP, 1);
    EXPECT_EQ(target(), Player()->m_clsPos);
    Player()->EndBuff(BuffData::C_DIV_KASHO_RAP);
    // The enemy stays with the player even after the song that drew it has ended.
    EXPECT_EQ(target(), Player()->m_clsPos);

    // Set by hand so that the enemy remembers a target that then dies. The next decision has to
    // forget it and aim at nothing, though the player is still one cell away.
    enemy->m_TargetUnit = ally;
    ally->DeathProc();
    EXPECT_EQ(target(), std::nullopt);
    EXPECT_FALSE(enemy->m_TargetUnit);
}

TEST_F(Decisions, ALureComesBeforeAFight)
{
    StartBlank();
    const Ref<EnemyData> enemy = AddFighter(Near(1, 0), E::C_AI_WALK);
    // The trap is diagonally next to the enemy, on the side away from the player. Before the trait
    // the enemy prefers to attack; after it, a single step must end on the trap.
    AddTrap(Near(2, 1), TrapData::C_TRAP_POISON)->m_EnemyHit = true;
    EXPECT_EQ(Decide(enemy), kAttacks);
    GiveTrait(Player(), Status::C_TYP_YUUIN_TRAP);
    Decide(enemy);
    EXPECT_EQ(enemy->m_EnemeyUnit->m_clsPos, Near(2, 1));
}

TEST_F(Decisions, WithNobodyInSightTheyWanderOrPatrol)
{
    StartRun({"############", "#w,,,x#p.a#@", "#######...##", "#######..b##", "############"});
    const Ref<EnemyData> wanderer = AddEnemy(At('w'), kSlime, E::C_AI_PENGUIN);
    const Ref<EnemyData> patrol = AddEnemy(At('p'), kSlime, E::C_AI_ROOT_MOVE);
    // Without sight neither can be led by the player, who is also walled off in the last column.
    wanderer->m_Eye = patrol->m_Eye = 0;
    wanderer->m_EnemeyUnit->m_nDirection = kRight;
    patrol->m_AiCnt = 4; // down; then it keeps the wall to its right
    // Four turns take the wanderer from column 1 to column 5. The patrol goes two cells down the
    // left side of its 3 by 3 room and two along the bottom to 'b'; two more turns bring it up the
    // right side to 'a'.
    PassTurns(4);
    EXPECT_EQ(wanderer->m_EnemeyUnit->m_clsPos, At('x'));
    EXPECT_EQ(patrol->m_EnemeyUnit->m_clsPos, At('b'));
    PassTurns(2);
    EXPECT_EQ(patrol->m_EnemeyUnit->m_clsPos, At('a'));
}

TEST_F(Decisions, OneRollAndThePlaceDecide)
{
    // The place is counted from the player, and the roll is the one handed to Rig. The last field
    // is the health left, which matters only to rows that test a threshold.
    struct Case {
        int kind;
        Pos place;
        int roll;
        int decision;
        int hp = kSturdyHp;
    };
    constexpr Pos kBeside{1, 0}, kDiagonal{1, 1}, kOutOfLine{2, 1};
    StartBlank();
    // Rows come in pairs that sit on either side of a limit. At E::C_AI_POISON a roll of 29 gives
    // the skill and 30 a plain attack; at E::C_AI_DEVIL_DRAGON 600 HP gives another skill than
    // 601. E::C_AI_FIRE casts from four cells away, straight or diagonally, but moves at five
    // cells or when out of line. To change a limit in the game, move both rows of its pair.
    for (const Case& c : std::initializer_list<Case>{
             {E::C_AI_FIRE, {4, 0}, 0, 40005},
             {E::C_AI_FIRE, {2, 2}, 0, 40005},
             {E::C_AI_FIRE, {5, 0}, 0, kMoves},
             {E::C_AI_FIRE, kOutOfLine, 0, kMoves},
             {E::C_AI_HELFIRE, {4, 0}, 0, kMoves},
             {E::C_AI_POISON, kBeside, 29, 12006},
             {E::C_AI_POISON, kBeside, 30, kAttacks},
             {E::C_AI_SUMI, kDiagonal, 19, kWaits},
             {E::C_AI_SUMI, kDiagonal, 20, kAttacks},
             {E::C_AI_DEVIL_LEADER, kBeside, 69, 30012},
             {E::C_AI_DEVIL_LEADER, kBeside, 70, kAttacks},
             {E::C_AI_GOLEM, kDiagonal, 30, 10010},
             {E::C_AI_GOLEM, kBeside, 60, kAttacks},
             {E::C_AI_LIZARD, kDiagonal, 0, 40013},
             {E::C_AI_LIZARD, {3, 0}, 99, 10005, 50},
             {E::C_AI_LIZARD, {3, 0}, 20, kWaits, 51},
             {E::C_AI_DORAGON, kDiagonal, 0, 40013},
             {E::C_AI_DORAGON, kOutOfLine, 0, kWaits},
             {E::C_AI_MAOU_RE_BASE, kBeside, 29, 40021, 500},
             {E::C_AI_MAOU_RE_BASE, kBeside, 29, kAttacks, 499},
             {E::C_AI_MAOU_RE_BASE, kOutOfLine, 0, 40017},
             {E::C_AI_MAOU_RE_RIGHT, {0, -4}, 0, kWaits},
             {E::C_AI_MAOU_RE_RIGHT, {0, -3}, 0, kMoves},
             {E::C_AI_MAOU_RE_LEFT, {0, -4}, 0, kWaits},
             {E::C_AI_STEAL, kBeside, 50, kAttacks},
             {E::C_AI_GERYUON, {4, 0}, 0, 12006},
             {E::C_AI_SLOW_BOSS, {2, 0}, 0, kWaits},
             {E::C_AI_ATACK_FIRE, kOutOfLine, 49, kWaits},
             {E::C_AI_DASH, {3, 0}, 49, 19513},
             {E::C_AI_DASH, {4, 0}, 49, kMoves},
             {E::C_AI_DEVIL_DRAGON, kBeside, 0, 30104, 600},
             {E::C_AI_DEVIL_DRAGON, kBeside, 0, 10002, 601},
         }) {
        const Ref<EnemyData> enemy = AddFighter(Near(c.place.pX, c.place.pY), c.kind, c.hp);
        // Set last, so that nothing in the setup comes between the roll and the decision it is
        // meant for.
        Rig({{c.roll}});
        EXPECT_EQ(Decide(enemy), c.decision) << "kind " << c.kind << " at " << c.place << " rolling " << c.roll;
        // All cases share one run, so the enemy has to go before the next takes what may be the
        // same cell. Clearing its rewards first keeps its death from leaving anything behind that
        // could affect later rows.
        enemy->m_DropExp = enemy->m_DropRate1 = enemy->m_DropRate2 = 0;
        enemy->m_EnemeyUnit->DeathProc();
    }
}

TEST_F(Decisions, CyclesRunInTheirOrder)
{
    struct Case {
        int kind;
        int hp;
        List<int> decisions; // beside the player, with high rolls
    };
    // Most lists run one step past the point where the cycle starts again: the first has four
    // attacks, a skill on the fifth turn and an attack on the sixth. E::C_AI_MAOU_2 appears with
    // 500 and 499 HP because its order changes between them.
    for (const Case& c : {
             Case{E::C_AI_WYVERN, 1000, {kAttacks, kAttacks, kAttacks, kAttacks, 30026, kAttacks}},
             {E::C_AI_MAOU_2, 500, {kAttacks, kAttacks, kAttacks, kAttacks, 13530, 40017, kAttacks}},
             {E::C_AI_MAOU_2, 499, {kAttacks, kAttacks, kAttacks, 12009, 13530, 10005, kAttacks}},
             {E::C_AI_DEVILEYE, 1000, {12006, 12006, 12006, 12006, 12006, 40021, 12006}},
             {E::C_AI_KUJIRA, 1000, {30019, 13500, 13500, 13500, 13500, kWaits, 30026, 30019}},
             {E::C_AI_NECROMANCER, 1000, {kWaits, kWaits, 40005, 40005, 40005, 40005, 40005, kWaits}},
             {E::C_AI_MINOTAUROS, 1000, {kWaits, 10008, kWaits}},
             {E::C_AI_LUCIFER, 1000, {13515, kWaits, kAttacks, 40021, kAttacks}},
             {E::C_AI_LAST_HERO, 1000, {kWaits, 10006, 11008, 12006, 40017, kMoves, kWaits, 10006, 11008, 12008}},
             {E::C_AI_LAST_HERO, 499, {13523, 10003, 10003, 10003, 13523}},
             {E::C_AI_RED_DORAGON, 1000, {kAttacks, kAttacks, kAttacks, kWaits, 10613, kAttacks}},
             {E::C_AI_DEVIL_DRAGON, 1000, {10002, 10002, 10002, 10002, 10002, kWaits, 11015, 10002}},
         }) {
        StartBlank();
        // One enemy serves all the turns of a case, as its place in the cycle is carried from one
        // decision to the next. A new one each turn would repeat the first entry.
        const Ref<EnemyData> enemy = AddFighter(Near(1, 0), c.kind, c.hp);
        for (int turn = 0; turn < c.decisions.Count(); ++turn) {
            // Rigged again every turn, so that a change of decision comes from the turn and not
            // from luck.
            Rig({kHigh});
            EXPECT_EQ(Decide(enemy), c.decisions[turn]) << "kind " << c.kind << " on turn " << turn;
        }
    }
}

TEST_F(Decisions, AGolemPummelsTheStunned)
{
    StartBlank();
    Give(Player(), BuffData::C_DIV_STUN, 1);
    // No roll is rigged here: the stun is expected to settle the choice by itself, where a golem
    // beside an unhindered player may just attack.
    EXPECT_EQ(Decide(AddFighter(Near(1, 0), E::C_AI_GOLEM)), 10012);
}

TEST_F(Decisions, AThiefRunsWithItsLootUntilItIsCornered)
{
    StartRun({"#######", "#@e.x##", "#######"});
    const Ref<EnemyData> thief = AddFighter(At('e'), E::C_AI_STEAL);
    // Already carrying loot, it flees at once and need not steal first.
    thief->m_AbsoluteDropItem = ItemData::Create(200, false);
    // Two steps take it from column 2 to column 4, a dead end. With nowhere further to run, it
    // turns back to column 3 on the next turn.
    PassTurns(2);
    EXPECT_EQ(thief->m_EnemeyUnit->m_clsPos, At('x'));
    PassTurns();
    EXPECT_EQ(thief->m_EnemeyUnit->m_clsPos, At('.'));
    thief->m_EnemeyUnit->DeathProc();
    // The item must lie where the thief died, and be the very one it carried.
    EXPECT_EQ(Map()->Cell(At('.')).m_Item->Item(), thief->m_AbsoluteDropItem);
}

TEST_F(Decisions, OneThatFiresOnTheMoveStillFiresAtItsTarget)
{
    StartBlank();
    const Ref<EnemyData> enemy = AddFighter(Near(4, 0), E::C_AI_ATACK_FIRE);
    Rig({kLow});
    // A real turn is needed, as Decide would only reserve the shot. The enemy ends one cell nearer
    // and the player is still hurt, so the step must not spoil the aim.
    PassTurns();
    EXPECT_EQ(enemy->m_EnemeyUnit->m_clsPos, Near(3, 0));
    EXPECT_LT(Hp(Player()), kSturdyHp);
}

TEST_F(Decisions, SatanChangesFormTwice)
{
    StartBlank();
    const Ref<EnemyData> boss = AddFighter(Near(1, 0), E::C_AI_SATAN, 700);
    // The same unit is followed through both changes: its name, traits and pictures are replaced,
    // but the unit itself has to stay.
    const Ref<UnitData> unit = boss->m_EnemeyUnit;
    EXPECT_EQ(Decide(boss), 11001);

    const Handle<Object> firstChip = unit->Chip();
    // Given before the first change, to show that a buff is carried over to the new form's panel.
    Give(unit, BuffData::C_DIV_POISON, 99);
    // One below the 700 at which it still used 11001, which is enough to set off the first change.
    Stats(unit).m_nNowHp = 699;
    EXPECT_EQ(Decide(boss), 30026);
    EXPECT_EQ(unit->m_strName, "蝿の王ベルゼブブ");
    EXPECT_TRUE(unit->Chip()->Find("UnitImage/BuffPanel")); // the poison shows on the new form
    // This decision is the one that summons; its number is not checked, only that there are more
    // enemies afterwards.
    Decide(boss);
    EXPECT_GT(Map()->m_EnemyArray.Count(), 1);
    EXPECT_EQ(Decide(boss), kAttacks); // close by, it summons only once

    Stats(unit).m_nNowHp = 399;
    EXPECT_EQ(Decide(boss), 30026);
    EXPECT_EQ(boss->m_AINo, E::C_AI_LUCIFER);
    EXPECT_TRUE(unit->HasTrait(Status::C_TYP_ATTACK_PLUS));
    EXPECT_EQ(unit->m_sprImage[0], Sprite::LoadSheet("image/Enemy/mons_083")[0]);
    // Decide plays nothing, so turns have to pass before the first form's chip can be expected to
    // be gone.
    PassTurns(3);
    EXPECT_FALSE(firstChip);
    EXPECT_TRUE(unit->IsOnFloor());
}

TEST_F(Decisions, AnAllyPrefersAPaintedEnemyAndCastsOnlyStraight)
{
    StartBlank();
    const Ref<FriendData> mage = AddAlly(Near(0, 2), F::C_AI_FIRE);
    const Ref<UnitData> painted = AddDummy(Near(4, 6));
    AddDummy(Near(-1, 2));
    Give(painted, BuffData::C_DIV_PAINT_BULLET, 9);
    // The painted enemy is four cells away on the exact diagonal and the other is right beside the
    // mage. It ignores its neighbour and steps from (0,2) to (1,3), and the set holds no skill
    // because a diagonal is not good enough for a cast.
    EXPECT_EQ(Watch(mage->m_FriendUnit, 1), std::set{kMoves});
    EXPECT_EQ(mage->m_FriendUnit->m_clsPos, Near(1, 3));
}

// Every kind, for some dozens of turns in the real turn loop.

constexpr int kTurns = 36;
// Repeated outside the fixture because the structs and tables below are not members of it.
constexpr int kSturdyHp = UnitsTest::kSturdyHp;

// The deeds are compared as a whole set, so one too many fails just as one too few does.
struct EnemyKind {
    int kind;
    std::set<int> deeds; // all that it does
    int distance = 6;    // at the start
    int hp = kSturdyHp;  // of kSturdyHp
    int becomes = -1;    // the kind that it has changed into at the end
    bool summons = false;
};

// GoogleTest finds this by the argument's type and uses it in failure messages, in place of the
// raw bytes of the row.
void PrintTo(const EnemyKind& row, std::ostream* out)
{
    *out << "kind " << row.kind << " at " << row.hp << " HP";
}

class EveryEnemy : public Decisions, public testing::WithParamInterface<EnemyKind> {};

// Idle turns add nothing to a set, so {} stands for a kind that does nothing even right beside the
// player. A kind may have several rows if their health differs, as the test names are built from
// both.
const EnemyKind kEnemyKinds[] = {
    {E::C_AI_WALK, {kMoves, kAttacks}},
    {E::C_AI_STOP, {kAttacks}, 1},
    {E::C_AI_SERCH, {kMoves, kAttacks}},
    {E::C_AI_FIRE, {kMoves, 40005}},
    {E::C_AI_HELFIRE, {kMoves, 40013}},
    {E::C_AI_HIFIRE, {kMoves, 40021}},
    {E::C_AI_BLACK, {}, 1},
    {E::C_AI_POISON, {kMoves, kAttacks, 12006}},
    {E::C_AI_DEATH, {}, 1},
    {E::C_AI_WEPONNOCK, {kMoves, kAttacks, 30008}},
    {E::C_AI_RESERVE, {}, 1},
    {E::C_AI_GOLEM, {kAttacks, 10009, 10010}, 1},
    {E::C_AI_LIZARD, {kAttacks, 13511}, 1},
    {E::C_AI_WEPONBREAK, {kMoves, kAttacks, 30010}},
    {E::C_AI_SUMI, {kMoves, kAttacks, 30016}},
    {E::C_AI_DORAGON, {kAttacks, 10000}, 1},
    {E::C_AI_WYVERN, {40005, 30026}, 2},
    {E::C_AI_LEVELDOWN, {kMoves, kAttacks, 30012}},
    {E::C_AI_ASIBARAI, {kMoves, kAttacks, 30009}},
    {E::C_AI_MAOU_1, {kMoves, 40009, 40013}},
    {E::C_AI_MAOU_2, {kAttacks, 11001, 13530, 40017}, 1},
    {E::C_AI_MAOU_2, {kAttacks, 10005, 11001, 12009, 13530, 40021}, 1, kSturdyHp / 2 - 1},
    {E::C_AI_PENGUIN, {}, 1},
    {E::C_AI_STAMINA, {kMoves, 30017}},
    {E::C_AI_QUEEN, {kMoves, 30019}},
    {E::C_AI_STEAL, {kMoves, 19507}},
    {E::C_AI_WAITFIRE, {40005}, 4},
    {E::C_AI_DEVILEYE, {12006, 12009, 40021}, 4},
    {E::C_AI_KUJIRA, {13500, 30019, 30026}, 4},
    {E::C_AI_ARMOR, {kMoves, 11001}},
    {E::C_AI_NECROMANCER, {40005}, 1, kSturdyHp, -1, true},
    {E::C_AI_MAOU_RE_BASE, {kAttacks, 11001, 40021}, 1},
    {E::C_AI_MAOU_RE_RIGHT, {kMoves, kAttacks, 10009, 30008}},
    {E::C_AI_MAOU_RE_LEFT, {10010, 40005}, 1},
    {E::C_AI_SPEED_MOVE, {kMoves, kAttacks}},
    {E::C_AI_KYOUGEKI, {kMoves, kAttacks, 10000}},
    {E::C_AI_MINOTAUROS, {kMoves, 10008}},
    {E::C_AI_NONE, {}, 1},
    {E::C_AI_GERYUON, {12006}, 4},
    {E::C_AI_DEVIL_LEADER, {kMoves, kAttacks, 30012}},
    {E::C_AI_SATAN, {40017}, 3},
    // Its gale blows the player out of reach of its flies' fire.
    {E::C_AI_SATAN, {30026}, 4, 699, E::C_AI_BERUZEBUBU, true},
    // Through both forms at once, too hurt to summon.
    {E::C_AI_SATAN, {kMoves, kAttacks, 13515, 30026, 40021}, 4, 399, E::C_AI_LUCIFER},
    {E::C_AI_BERUZEBUBU, {40021}, 4, kSturdyHp, -1, true},
    {E::C_AI_LUCIFER, {kMoves, kAttacks, 13515, 40021}},
    {E::C_AI_HIGH_STAMINA, {kMoves, 30023}},
    {E::C_AI_ROOT_MOVE, {kMoves, kAttacks}},
    {E::C_AI_LAST_HERO, {kMoves, 10006, 11008, 12006, 12008, 40005, 40017}},
    {E::C_AI_LAST_HERO, {kMoves, 10003, 13523}, 6, kSturdyHp / 2 - 1},
    {E::C_AI_ROOT_FIRE, {kMoves, 40005}},
    {E::C_AI_ARROW, {kMoves, 30004}},
    {E::C_AI_SLOW, {kMoves, kAttacks, 12016}},
    {E::C_AI_SLOW_BOSS, {kAttacks, 12006, 12016}, 1},
    {E::C_AI_RED_DORAGON, {kMoves, kAttacks, 10613}},
    {E::C_AI_ATACK_FIRE, {kMoves, kAttacks, 40005}},
    {E::C_AI_DASH, {kMoves, kAttacks, 19513}},
    {E::C_AI_DARK_KNIGHT, {kMoves, kAttacks, 10028, 30008, 30101}},
    {E::C_AI_CONFUSE, {kMoves, kAttacks, 30102}},
    {E::C_AI_DEVIL_DRAGON, {kMoves, 10002, 11015}},
};

TEST_P(EveryEnemy, DoesWhatItsKindDoes)
{
    StartBlank();
    // Gives the player something worn and something carried, so that kinds which go for belongings
    // can show it.
    Equip(1000);
    GiveItem(200);
    const EnemyKind& row = GetParam();
    const Ref<EnemyData> enemy = AddFighter(Near(row.distance, 0), row.kind, row.hp);
    std::set<int> deeds;
    int mostEnemies = 0;
    // Taken one turn at a time so that the enemies can be counted after each. Summoned ones may be
    // gone by the end, and the highest count still shows them.
    for (int turn = 0; turn < kTurns; ++turn) {
        deeds.merge(Watch(enemy->m_EnemeyUnit, 1));
        mostEnemies = std::max(mostEnemies, Map()->m_EnemyArray.Count());
    }
    EXPECT_EQ(deeds, row.deeds);
    // Also makes sure that kinds with no entry for a change have kept their own number.
    EXPECT_EQ(enemy->m_AINo, row.becomes < 0 ? row.kind : row.becomes);
    // The enemy under test counts as one, so anything above that was summoned.
    EXPECT_EQ(mostEnemies > 1, row.summons);
}

// Names must be unique within a suite. Health is added only below the full amount, so a row with
// 699 HP ends in "_hurt699" and stays apart from the unhurt row of its kind.
INSTANTIATE_TEST_SUITE_P(, EveryEnemy, testing::ValuesIn(kEnemyKinds), [](const auto& row) {
    return std::to_string(row.param.kind) + (row.param.hp < kSturdyHp ? "_hurt" + std::to_string(row.param.hp) : "");
});

struct AllyKind {
    int kind;
    int variant; // a doll's grade or a pet's attack
    std::set<int> deeds;
    bool follows;
};

void PrintTo(const AllyKind& row, std::ostream* out)
{
    *out << "kind " << row.kind;
}

class EveryAlly : public Decisions, public testing::WithParamInterface<AllyKind> {};

// A kind is listed once for each variant that changes its deeds. The last column tells whether it
// is beside the player once the fight is over.
const AllyKind kAllyKinds[] = {
    {F::C_AI_DOLL_ATTACK, 1, {kMoves, kAttacks}, true},
    {F::C_AI_DOLL_ATTACK, 2, {kMoves, kAttacks, 10009}, true},
    {F::C_AI_DOLL_ATTACK, 5, {kMoves, 10009, 10010, 13507}, true},
    {F::C_AI_DOLL_MAGIC, 1, {10605}, true},
    {F::C_AI_DOLL_MAGIC, 3, {40005}, true},
    {F::C_AI_DOLL_MAGIC, 4, {40009}, true},
    {F::C_AI_DOLL_DEFENCE, 1, {kMoves, kAttacks}, false},
    {F::C_AI_DOLL_DEFENCE, 5, {kMoves, kAttacks, 10016, 13500, 13506}, false},
    {F::C_AI_PET_NORMAL, F::C_ATTACK_NORMAL, {kMoves, kAttacks}, true},
    {F::C_AI_PET_NORMAL, F::C_ATTACK_FIRE, {40005}, true},
    {F::C_AI_PET_NORMAL, F::C_ATTACK_ICE, {30019}, true},
    {F::C_AI_PET_NORMAL, F::C_ATTACK_POISON, {kMoves, kAttacks, 12006}, true},
    {F::C_AI_PET_NORMAL, F::C_ATTACK_SUMI, {kMoves, kAttacks, 30016}, true},
    {F::C_AI_PET_NORMAL, F::C_ATTACK_LEVELDOWN, {kMoves, kAttacks, 30012}, true},
    {F::C_AI_PET_WAIT, 0, {}, false},
    {F::C_AI_PET_COME, 0, {}, false},
    {F::C_AI_FIRE, 0, {40005}, true},
    {F::C_AI_IYASHI, 0, {}, false},
    {F::C_AI_HIKARINO_TAMA, 0, {}, true},
    {F::C_AI_NIGURUMA, 0, {}, true},
    {F::C_AI_STOP, 0, {}, false},
};

TEST_P(EveryAlly, FightsInItsWayAndThenKeepsItsPlace)
{
    StartBlank();
    // Ally and foe are four cells apart and both five from the player, so an ally that ends up
    // beside the player has really walked there.
    const Ref<FriendData> ally = AddAlly(Near(-2, 5), GetParam().kind);
    const Ref<UnitData> unit = ally->m_FriendUnit;
    ally->m_Eye = 9;
    // One column fills both fields, since dolls and pets read their variant from different places.
    ally->m_AttackType = unit->m_clsJob->m_nJobNo = GetParam().variant;
    SetHp(unit, kSturdyHp);
    Stats(unit).m_nNowHp = kSturdyHp / 2;
    const Ref<UnitData> foe = AddDummy(Near(2, 5), 100000);
    EXPECT_EQ(Watch(unit, kTurns), GetParam().deeds);

    // Only with the foe gone can following be judged. Four steps lead from here to the player's
    // side, so eight turns leave some to spare.
    foe->DeathProc();
    PassTurns(8);
    EXPECT_EQ(Player()->GetAroundUnits(1).Contains(unit), GetParam().follows);
    const Status& player = Stats(Player());
    // Each of these three must be on for its own kind and off for all the others, so every row
    // also checks that no foreign effect appears.
    EXPECT_EQ(player.CheckLongBuffList(BuffData::C_LONG_IYASHI_KI_EXE), GetParam().kind == F::C_AI_IYASHI);
    EXPECT_EQ(player.CheckLongBuffList(BuffData::C_LONG_HIKARI_TAMA_EXE), GetParam().kind == F::C_AI_HIKARINO_TAMA);
    EXPECT_EQ(player.CheckLongBuffList(BuffData::C_LONG_NIGURUMA_EXE), GetParam().kind == F::C_AI_NIGURUMA);
}

// The variant has to be in the name, because the kind alone would repeat for dolls and pets.
INSTANTIATE_TEST_SUITE_P(, EveryAlly, testing::ValuesIn(kAllyKinds), [](const auto& row) {
    return std::to_string(row.param.kind) + "_" + std::to_string(row.param.variant);
});

} // namespace
