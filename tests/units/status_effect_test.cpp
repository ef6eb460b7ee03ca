/*
 * Checks what status effects do to a unit: how they stack, are resisted, share damage and run out.
 * The first tests cover single rules on scenes built by hand. After them comes a table whose rows
 * pair a kind with a check function and with whether it wears off. EveryEffect takes a row in two
 * halves: first the check, with a player of Str 10 beside a dummy, then the same kind on the
 * player through 24 turns. The helper functions before the table serve its rows, and their
 * expected numbers rest on that Str and on the block that On builds.
 */
#include "actions/card_data.h"
#include "actions/skill_data.h"
#include "play/game_disp.h"
#include "units/units_test.h"

namespace {

using B = BuffData;
using StatusEffects = UnitsTest;

TEST_F(StatusEffects, TheSameNameRenewsAndAnotherStacks)
{
    StartBlank();
    // A poison costs 20 a turn here. The second Give renews the first to 7, while the one named 猛毒
    // stands beside it, so a pass costs 2 x 20 = 40; three separate poisons would cost 60.
    Give(Player(), B::C_DIV_POISON, 2);
    EXPECT_EQ(Give(Player(), B::C_DIV_POISON, 7)->m_nEnd, 7);
    Player()->SetBuff(nullptr, "猛毒", B::C_DIV_POISON, nullptr, 3, 0);
    EXPECT_EQ(Player()->ExecuteBuff(B::C_TMG_TURN), B::kBlocked);
    EXPECT_EQ(Hp(Player()), kSturdyHp - 40);

    // Slow is not renewed: the count stays at the first 4 although 9 is offered.
    Give(Player(), B::C_DIV_SLOW, 4);
    EXPECT_EQ(Give(Player(), B::C_DIV_SLOW, 9)->m_nEnd, 4);
}

TEST_F(StatusEffects, ImmunityAndResistanceYieldToVenom)
{
    constexpr int kPoisonResistance = 31;
    StartBlank();
    Wear({kPoisonResistance, kPoisonResistance});
    // The two worn pieces together resist draws below 40, so 39 stops the poison and 40 lets it
    // through.
    Rig({{39}, {40}});
    EXPECT_FALSE(Give(Player(), B::C_DIV_POISON, 5));
    EXPECT_TRUE(Give(Player(), B::C_DIV_POISON, 5));

    const Ref<UnitData> immune = AddDummy(Near(1, 0));
    GiveTrait(immune, Status::C_TYP_NOT_POISON);
    immune->SetBuff(Player(), "毒", B::C_DIV_POISON, nullptr, 5, 0);
    EXPECT_TRUE(Logged("に毒は効果がなかった"));
    // The trait belongs to the giver and overrides the immunity just shown, so the same call now
    // takes hold.
    GiveTrait(Player(), Status::C_TYP_MOUDOKU);
    immune->SetBuff(Player(), "毒", B::C_DIV_POISON, nullptr, 5, 0);
    EXPECT_TRUE(immune->CheckBuff(B::C_DIV_POISON));
}

TEST_F(StatusEffects, APoisonersArtsStrengthenHastenAndBurstThePoison)
{
    StartBlank();
    for (int trait : {Status::C_TYP_DEAD_POISON, Status::C_TYP_DOUBLE_POISON, Status::C_TYP_HELL_POISON})
        GiveTrait(Player(), trait);
    HoldCard(CardData::C_WAIT_SPEED_POISON);
    const Ref<UnitData> victim = AddDummy(Near(1, 0), 100);
    const Ref<UnitData> boss = AddDummy(Near(2, 0), 100);
    // This trait cuts the burst to 1, so the boss stays at 94 HP and its poison can still be
    // examined afterwards.
    GiveTrait(boss, Status::C_TYP_NOT_KILLING);
    for (const Ref<UnitData>& unit : {victim, victim, boss, boss})
        unit->SetBuff(Player(), "毒", B::C_DIV_POISON, nullptr, 5, 0);
    // Poison takes 5 and the burst 100. HP is not held at zero but falls to -5.
    EXPECT_EQ(Hp(victim), 100 - 5 - 100);
    // It survives the burst, whose own poison only renews the first.
    EXPECT_EQ(Hp(boss), 100 - 5 - 1);
    // The 5 turns asked for are doubled to 10.
    EXPECT_EQ(boss->GetBuffData(B::C_DIV_POISON)->m_nEnd, 10);
}

TEST_F(StatusEffects, NoneIsGivenToTheDeadAndNoneOutlastsACountOfZero)
{
    StartBlank();
    const Ref<UnitData> dead = AddDummy(Near(1, 0));
    dead->DeathProc();
    // The successor stands on the cell the dead unit left, so an icon placed by position would
    // show up on it.
    const Ref<UnitData> successor = AddDummy(Near(1, 0));
    EXPECT_FALSE(Give(dead, B::C_DIV_POISON, 5));
    EXPECT_FALSE(successor->Chip()->Find("BuffPanel"));

    // Run before any removal pass has seen it, it must not count on below 0, where it would never end.
    const Ref<BuffData> spent = Give(successor, B::C_DIV_POISON, 0);
    successor->ExecuteBuff(B::C_TMG_TURN);
    EXPECT_EQ(spent->m_nEnd, 0);
    EXPECT_FALSE(successor->CheckBuff(B::C_DIV_POISON));
}

TEST_F(StatusEffects, IconsGoToTheOwnerThoughChipsShareAName)
{
    StartBlank();
    // Both chips get the same name, so an icon placed by looking that name up could land on the
    // wrong twin. After two effects, each twin must have one child under its own UnitImage.
    for (int x : {1, 2}) {
        const Ref<UnitData> twin = AddDummy(Near(x, 0));
        twin->Chip()->SetName("ObjectEnemy_00");
        Give(twin, B::C_DIV_POISON, 5);
        Give(twin, B::C_DIV_STUN, 5);
        EXPECT_EQ(twin->Chip()->Find("UnitImage")->ChildCount(), 1);
    }
}

TEST_F(StatusEffects, ConfusionStraysOnlyWhereItCan)
{
    StartRun({"#####", "#@a.#", "#####"});
    const Ref<UnitData> blocker = AddDummy(At('a'));
    const Ref<BuffData> confusion = Give(Player(), B::C_DIV_CONFUSE, 99);
    // Walls close three sides and the dummy the fourth, which leaves no cell to stray to. The
    // motion is dropped, yet the confusion still counts down from 99 to 98.
    Player()->MotionSet(UnitData::C_MTN_MOVE, Player()->Chip(), At('a'), UnitData::kNoSkill, 6, false);
    EXPECT_EQ(Player()->m_MotionDiv, UnitData::C_MTN_NON);
    EXPECT_EQ(confusion->m_nEnd, 98);

    std::set<int> facings;
    // A blow needs no free cell, so it may stray in the four straight directions. Forty tries make
    // a missing one very unlikely, and comparing whole sets also rules out diagonals.
    for (int i = 0; i < 40; ++i) {
        Player()->MotionSet(UnitData::C_MTN_ATTACK, Player()->Chip(), At('a'), UnitData::kNoSkill, 6, false);
        facings.insert(Player()->m_nDirection);
    }
    EXPECT_EQ(facings, (std::set{kDown, kLeft, kRight, kUp}));
}

TEST_F(StatusEffects, ALinkSharesEachHitOnceAndOnlyWithThoseStillInIt)
{
    StartBlank();
    const Ref<UnitData> foe = AddDummy(Near(1, 0));
    const Ref<UnitData> pet = AddPet(Near(0, 1))->m_FriendUnit;
    const Ref<UnitData> loosed = AddPet(Near(0, -1))->m_FriendUnit;
    Link(Player(), pet);
    Link(Player(), loosed);
    // This link is cut before the first hit, so the pet must keep its full 100 HP.
    loosed->EndBuff(B::C_DIV_PET_CONNECT);
    // The linked pet takes 10 and then 20, once each: 100 - 30 = 70. A second hit is needed to
    // show that the share of the first is not dealt again.
    for (int damage : {10, 20})
        PlainHit(foe, Player(), damage);
    EXPECT_EQ(Hp(pet), 70);
    EXPECT_EQ(Hp(loosed), 100);

    // This takes the pet's last 70 HP. Its death must also end the link on the player's side, and
    // the turn loop must still run afterwards.
    PlainHit(foe, Player(), 70);
    EXPECT_FALSE(pet->IsOnFloor());
    EXPECT_FALSE(Player()->CheckBuff(B::C_DIV_PET_CONNECT));
    PassTurns();
}

TEST_F(StatusEffects, SomeEndBadlyByTheirName)
{
    StartBlank();
    const Ref<UnitData> pet = AddPet(Near(0, 1))->m_FriendUnit;
    // The bad end hangs on the names passed here and not on the kind, so the strings are part of
    // what is tested. A count of 1 lets the effect run out in the turns that follow.
    pet->SetBuff(nullptr, "全力指示", B::C_DIV_UPTURN_MLP, MakeRef<Status>(), 1, 0);
    PassTurns();
    EXPECT_TRUE(Logged("ポチは力を出し切った\nポチは倒れた"));

    Player()->SetBuff(nullptr, "異能の顕現", B::C_DIV_REMOVE, nullptr, 1, 0);
    PassTurns();
    EXPECT_EQ(Hp(Player()), 1);
    EXPECT_EQ(Stats(Player()).m_nNowStamina, 1);
}

// Every kind, on a blank player with a dummy in front, in the real turn loop.

class EveryEffect;
// A row of the table. The check is a plain function pointer, so a row's lambda cannot capture
// anything and reaches the scene through t. EveryEffect is declared ahead because the row names it
// here, while the class in turn takes Kind as its parameter.
struct Kind {
    int kind;
    bool wearsOff; // through turns, steps and blows alone
    void (*check)(EveryEffect& t);
};

// GoogleTest picks this overload to print the parameter of a failing row, instead of dumping the
// raw bytes of the struct.
void PrintTo(const Kind& row, std::ostream* out)
{
    *out << "kind " << row.kind;
}

class EveryEffect : public UnitsTest, public testing::WithParamInterface<Kind> {
public:
    // With a count of 3 and a block of Str 50, HP 7 and an upkeep of 30.
    Ref<BuffData> On(const Ref<UnitData>& unit, int count = 3)
    {
        const Ref<Status> stats = With(&Status::m_nStr, 50);
        const int kind = GetParam().kind;
        // Str 50 goes into every block, HP 7 only into that of C_DIV_ENSOU_HEAL. The upkeep goes
        // to the kinds from C_DIV_ENSOU_PLAYER to C_DIV_ENSOU_PLAYER_STAMINA, both included,
        // except C_DIV_ENSOU_STATUS. The range leans on the order of the constants, so a new kind
        // numbered between them would get an upkeep too.
        if (kind == B::C_DIV_ENSOU_HEAL)
            stats->m_nNowHp = 7;
        else if (kind >= B::C_DIV_ENSOU_PLAYER && kind <= B::C_DIV_ENSOU_PLAYER_STAMINA &&
                 kind != B::C_DIV_ENSOU_STATUS)
            stats->m_nStaminaRate = 30;
        return Give(unit, kind, count, stats);
    }
    // Returns a reference to the live stats, so the checks can write through it as well as read.
    static Status& Own() { return Stats(Player()); }
    // Counts down from kSturdyHp, so the result means something only for a unit that started with
    // that much HP.
    static int Lost(const Ref<UnitData>& unit) { return kSturdyHp - Hp(unit); }
    static auto Turn() { return GameMain::m_AdvInf->m_lNowTurn; }
    // Of a hunter four cells away.
    Ref<UnitData> AddHunter()
    {
        const Ref<EnemyData> hunter = AddEnemy(Near(-4, 0), kSlime, EnemyData::C_AI_SERCH);
        // A sight of 9 covers the four cells to the player, so a hunter that stays idle does not
        // do so for want of range.
        hunter->m_Eye = 9;
        return hunter->m_EnemeyUnit;
    }
    bool Steps()
    {
        const Pos before = Player()->m_clsPos;
        // The step leaves the player facing down. Turning right again aims the next blow at the
        // side where the foe stands, which matters when the step was refused.
        Step(kDown);
        Face(kRight);
        return Player()->m_clsPos != before;
    }

    Ref<UnitData> foe;
};

using T = EveryEffect;

void Burns(T& t)
{
    t.On(t.foe);
    // A count of 3 gives three ticks of 20. The fourth turn shows that no further tick follows.
    t.PassTurns(4);
    EXPECT_EQ(t.Lost(t.foe), 60);
}
void Stuns(T& t)
{
    t.On(t.Player());
    // Neither the step nor the blow gets through; a plain blow would have cost the foe 10.
    EXPECT_FALSE(t.Steps());
    t.Attack();
    EXPECT_EQ(t.Lost(t.foe), 0);
}
void Roots(T& t)
{
    t.On(t.Player());
    // The player cannot leave the cell but can still strike, so the blow lands for the plain 10.
    EXPECT_FALSE(t.Steps());
    t.Attack();
    EXPECT_EQ(t.Lost(t.foe), 10);
}
void Adds(T& t)
{
    t.On(t.Player());
    t.Attack();
    // 10 + 50 = 60. A row for a lowering kind uses this check too: the sign comes from the block,
    // not from the kind.
    EXPECT_EQ(t.Lost(t.foe), 60);
}
void Multiplies(T& t)
{
    t.On(t.Player());
    t.Attack();
    // Here the same 50 is read as a percentage on top: 10 x 1.5 = 15.
    EXPECT_EQ(t.Lost(t.foe), 15);
}
void Fires(T& t)
{
    t.On(t.Player());
    t.Steps();
    EXPECT_TRUE(t.Logged("効果が発動した"));
}
void Hides(T& t)
{
    t.On(t.Player());
    EXPECT_TRUE(t.Watch(t.AddHunter(), 2).empty());
}
void CostsUpkeep(T& t)
{
    t.On(t.Player());
    // Three turns cost 3 x 30 of the 100 stamina. The 10 left cannot pay for a fourth, so the
    // effect lapses and stamina is not driven below zero.
    t.PassTurns(4);
    EXPECT_EQ(t.Own().m_nNowStamina, 10);
    EXPECT_TRUE(t.Logged("スタミナが足りないため効果を維持できない"));
}
// A blow of the foe's that the player answers, or not, when the chance of a counter is drawn as 95.
bool Counters(T& t)
{
    T::Rig({{95}});
    // The loss is compared with what went before, because Poises calls this twice on the same foe.
    const int before = t.Lost(t.foe);
    t.foe->MotionSet(UnitData::C_MTN_ATTACK, t.foe->Chip(), t.Player()->m_clsPos, UnitData::kNoSkill, 4, true);
    t.PassTurns();
    return t.Lost(t.foe) > before;
}
void Poises(T& t)
{
    t.GiveTrait(t.Player(), Status::C_TYP_COUNTER);
    t.SetStat(t.Player(), &Status::m_nAgi, 70); // a chance of 90, and 100 when poised
    // A draw of 95 misses a chance of 90 but falls within 100, so the effect alone makes the
    // difference between the two calls.
    EXPECT_FALSE(Counters(t));
    t.On(t.Player());
    EXPECT_TRUE(Counters(t));
}
void Paints(T& t)
{
    const Ref<FriendData> blind = t.AddAlly(t.Near(0, 2), FriendData::C_AI_PET_NORMAL);
    // Without any sight of its own, the ally can go for the foe only because the paint gives the
    // foe away.
    blind->m_Eye = 0;
    t.On(t.foe);
    EXPECT_TRUE(t.Watch(blind->m_FriendUnit, 3).contains(T::kAttacks));
}
void ThrivesOnAdversity(T& t)
{
    t.On(t.Player());
    // The foe is the first enemy added, hence index 0. Its 10 experience must count as 20 while
    // the player is hurt, and a single missing HP is enough for that.
    t.Map()->m_EnemyArray[0]->Enemy()->m_DropExp = 10;
    t.SetHp(t.foe, 1);
    t.Own().m_nNowHp = t.Own().m_nMaxHp - 1;
    const auto before = t.Own().m_lAllExp;
    t.Attack();
    EXPECT_EQ(t.Own().m_lAllExp - before, 20);
}
void Links(T& t)
{
    // Link is used instead of On because this effect ties two units together. The player still
    // takes the full 30 and the foe loses 30 as well, so the damage is copied and not split.
    t.Link(t.Player(), t.foe);
    EXPECT_EQ(t.PlainHit(t.foe, t.Player(), 30), 30);
    EXPECT_EQ(t.Lost(t.foe), 30);
    // A stamina of 2 does not last through three turns, and the link must then be gone from both
    // ends.
    t.Own().m_nNowStamina = 2;
    t.PassTurns(3);
    EXPECT_FALSE(t.foe->CheckBuff("効果") || t.Player()->CheckBuff("効果"));
}
void Enchants(T& t, int ailment)
{
    t.On(t.Player(), 60);
    // It may take several blows before the ailment catches on. The effect gets a count of 60 to
    // match the loop, which stops at the first message about the slime, so that the ailment is
    // checked while it is fresh.
    for (int i = 0; i < 60 && !t.Logged("スライムは"); ++i)
        t.Attack();
    EXPECT_TRUE(t.foe->CheckBuff(ailment));
}

// clang-format off
const Kind kKinds[] = {
    {B::C_DIV_NORMAL, false, [](T& t) { t.On(t.Player()); t.Attack(); EXPECT_EQ(t.Lost(t.foe), 10); }},
    {B::C_DIV_POISON, true, Burns},
    {B::C_DIV_PARALYZE, true, Stuns},
    {B::C_DIV_CONFUSE, true, [](T& t) { t.On(t.Player()); EXPECT_TRUE(t.Steps()); EXPECT_TRUE(t.Logged("混乱している")); }},
    {B::C_DIV_NOTMOVE, true, Roots},
    {B::C_DIV_UPTURN_ADD, true, Adds},
    {B::C_DIV_DOWNTURN_ADD, true, Adds},
    {B::C_DIV_UPCNT_ADD, true, Fires},
    {B::C_DIV_DOWNCNT_ADD, true, Fires},
    {B::C_DIV_BARRIER, false, [](T& t) { t.On(t.foe, 1); t.Attack(); t.Attack(); EXPECT_EQ(t.Lost(t.foe), 10); }},
    {B::C_DIV_STUN, true, Stuns},
    {B::C_DIV_UPTURN_MLP, true, Multiplies},
    {B::C_DIV_DOWNTURN_MLP, true, Multiplies},
    {B::C_DIV_MOVE_BUFF, true, [](T& t) { t.On(t.Player()); t.Attack(); t.Steps(); EXPECT_EQ(t.Turn(), 1); }},
    {B::C_DIV_DOUBLE_DAMAGE, true, [](T& t) { t.On(t.Player()); t.Attack(); EXPECT_EQ(t.Lost(t.foe), 20); }},
    {B::C_DIV_REMOVE, true, [](T& t) { t.On(t.Player()); t.Attack(); EXPECT_EQ(t.Turn(), 0); }},
    {B::C_DIV_REGENE, true, [](T& t) { t.On(t.Player()); t.Own().m_nNowHp = 1; t.PassTurns(4); EXPECT_EQ(t.Hp(t.Player()), 301); }},
    {B::C_DIV_ROCKON, false, [](T& t) { t.On(t.Player(), 1); EXPECT_EQ(SkillData::BulletUse(t.Player(), 1, ItemData::C_BULLET), 1); EXPECT_FALSE(t.Player()->CheckBuff("効果")); }},
    {B::C_DIV_STONE, true, [](T& t) { t.On(t.Player()); t.Attack(); EXPECT_EQ(t.Lost(t.foe), 15 + 50); }},
    {B::C_DIV_DAINSLEIF, false, [](T& t) { t.On(t.Player()); t.Attack(); EXPECT_EQ(t.Lost(t.Player()), 50 - 7); }},
    {B::C_DIV_TYRFING, false, [](T& t) { t.On(t.Player(), 2); t.Attack(); t.Attack(); EXPECT_EQ(t.Lost(t.Player()), 900); }},
    {B::C_DIV_BUFF_BARRIER, false, [](T& t) { t.On(t.Player(), 1); EXPECT_FALSE(t.Give(t.Player(), B::C_DIV_STUN, 1)); EXPECT_TRUE(t.Give(t.Player(), B::C_DIV_STUN, 1)); }},
    {B::C_DIV_PET_CONNECT, false, Links},
    {B::C_DIV_CARDUSE, true, [](T& t) { t.On(t.Player()); CardData::CardChangeTurn(); t.FinishTurn(); EXPECT_EQ(t.Turn(), 0); }},
    {B::C_DIV_ONGYO, true, Hides},
    {B::C_DIV_SLEEP, true, [](T& t) {
        const Ref<UnitData> sleeper = t.AddEnemy(t.Near(-1, 1))->m_EnemeyUnit;
        t.On(sleeper);
        // The sleeper is close to the player and still must do nothing while it is watched. By the
        // end of the player's next step the waking message has to be in the log.
        EXPECT_TRUE(t.Watch(sleeper, 5).empty());
        t.Steps();
        EXPECT_TRUE(t.Logged("から目を覚ました"));
    }},
    {B::C_DIV_GRAP, true, Multiplies},
    {B::C_DIV_13_DEATH, true, [](T& t) { t.GiveTrait(t.Player(), Status::C_TYP_NOT_KILLING); t.On(t.foe); t.PassTurns(3); EXPECT_FALSE(t.foe->IsOnFloor()); }},
    {B::C_DIV_DRAGON_HEART, true, [](T& t) { t.On(t.foe); t.Stats(t.foe).m_nNowHp = 1; t.PassTurns(3); EXPECT_EQ(t.Hp(t.foe), 601); EXPECT_EQ(t.Stats(t.foe).m_nNowStamina, 0); }},
    {B::C_DIV_DEAMON_SOUL, true, [](T& t) { t.On(t.Player()); t.Attack(); EXPECT_EQ(t.Lost(t.foe), 18); t.PassTurns(2); EXPECT_EQ(t.Hp(t.Player()), 1); }},
    {B::C_DIV_AVOID, true, [](T& t) { t.SetStat(t.foe, &Status::m_nAgi, 31); t.On(t.foe); EXPECT_EQ(t.foe->GetAvoidRate(t.Player()), 5 + 16); }},
    {B::C_DIV_FLY_LONG, false, [](T& t) { t.On(t.Player()); t.Attack(); EXPECT_EQ(t.Lost(t.foe), 0); EXPECT_EQ(t.Own().m_nNowStamina, 99); }},
    {B::C_DIV_BLADE_DANCE, false, [](T& t) { t.On(t.Player()); t.Attack(); t.Attack(); EXPECT_EQ(t.Lost(t.foe), 30); }},
    {B::C_DIV_SHINKYAKU, false, [](T& t) { t.On(t.Player()); t.PassTurns(5); t.Attack(); t.Attack(); EXPECT_EQ(t.Lost(t.foe), 22); }},
    {B::C_DIV_SANCTYUARI, true, [](T& t) { t.On(t.foe); EXPECT_EQ(SkillData::MagicDamageCommonCulc(40, t.Player(), t.foe), 20); }},
    {B::C_DIV_EXPUP_CNT, false, [](T& t) { const auto bonus = t.On(t.Player()); t.SetHp(t.foe, 1); t.Attack(); EXPECT_EQ(bonus->m_nEnd, 2); }},
    {B::C_DIV_BROOD, true, Burns},
    {B::C_DIV_BURNING, true, Burns},
    {B::C_DIV_ICE, true, Roots},
    {B::C_DIV_FORM_CHANGE, false, Multiplies},
    {B::C_DIV_FORM_DORAGON, false, Multiplies},
    {B::C_DIV_ENSOU_PLAYER, false, [](T& t) { t.On(t.Player()); t.PassTurns(5); EXPECT_EQ(t.Own().m_nNowStamina, 99); }},
    {B::C_DIV_ENSOU_HEAL, true, [](T& t) {
        // With the player's own effect running, the foe heals 7 in the first turn. Once the trait
        // and a song are added, the second turn heals 14, which makes 1 + 7 + 14 = 22.
        t.Give(t.Player(), B::C_DIV_ENSOU_PLAYER, 1);
        t.On(t.foe);
        t.Stats(t.foe).m_nNowHp = 1;
        t.PassTurns();
        t.GiveTrait(t.Player(), Status::C_TYP_HIKIGATARI);
        t.Give(t.Player(), B::C_DIV_KASHO_POPS, 1, t.With(&Status::m_nStaminaRate, 1));
        t.PassTurns();
        EXPECT_EQ(t.Hp(t.foe), 1 + 7 + 14);
        // The row of this kind says that it does not wear off, so it is ended by hand.
        t.Player()->EndBuff(B::C_DIV_ENSOU_PLAYER);
    }},
    {B::C_DIV_ENSOU_STATUS, false, Adds},
    {B::C_DIV_KASHO_POPS, true, CostsUpkeep},
    {B::C_DIV_KASHO_KOMORI, true, CostsUpkeep},
    {B::C_DIV_KASHO_RAP, true, CostsUpkeep},
    {B::C_DIV_KASHO_DEATHMETAL, true, CostsUpkeep},
    {B::C_DIV_ENSOU_PLAYER_STAMINA, true, CostsUpkeep},
    {B::C_DIV_SLOW, true, [](T& t) { const auto hunter = t.AddHunter(); t.On(hunter, 4); t.PassTurns(4); EXPECT_EQ(hunter->m_clsPos, t.Near(-2, 0)); }},
    {B::C_DIV_QUICK, true, [](T& t) { t.On(t.Player(), 4); t.PassTurns(4); EXPECT_EQ(t.Turn(), 2); }},
    {B::C_DIV_UTSUSEMI, false, [](T& t) { t.GiveItem(200); t.On(t.foe); t.Attack(); t.Attack(); EXPECT_EQ(t.Lost(t.foe), 10); EXPECT_TRUE(t.Bag().Empty()); }},
    {B::C_DIV_DONT_MOVE, true, [](T& t) { t.On(t.Player()); t.PassTurns(); EXPECT_EQ(t.Turn(), 3); }},
    {B::C_DIV_GONO_SAKI, true, Poises},
    {B::C_DIV_FINAL_FORM, true, [](T& t) { t.On(t.Player(), 1); t.PassTurns(); EXPECT_EQ(t.TimesLogged("行動不能により動けない"), 5); }},
    {B::C_DIV_TAIM_AVOID, true, [](T& t) { t.On(t.foe); EXPECT_EQ(t.foe->GetAvoidRate(t.Player()), 70); }},
    {B::C_DIV_PAINT_BULLET, true, Paints},
    {B::C_DIV_PET_RUN, false, [](T& t) { const auto pet = t.AddAlly(t.Near(7, 7), FriendData::C_AI_PET_NORMAL)->m_FriendUnit; t.On(pet); EXPECT_TRUE(t.Watch(pet, 12).contains(T::kAttacks)); }},
    {B::C_DIV_FIRE_SWORD, true, [](T& t) { Enchants(t, B::C_DIV_BURNING); }},
    {B::C_DIV_ICE_SWORD, true, [](T& t) { Enchants(t, B::C_DIV_ICE); }},
    {B::C_DIV_STONE_SWORD, true, [](T& t) { Enchants(t, B::C_DIV_STUN); }},
    {B::C_DIV_WIND_SWORD, true, [](T& t) { t.On(t.Player()); t.Attack(); EXPECT_GE(t.TimesLogged("のダメージ"), 2); }},
    {B::C_DIV_ANBUSH, true, [](T& t) { Hides(t); Multiplies(t); }},
    {B::C_DIV_SMORK, true, [](T& t) { Hides(t); EXPECT_EQ(GameMain::m_PlayerData->GetEye(), 1); }},
    {B::C_DIV_TAIMATSU, false, [](T& t) { PlayerData& p = *GameMain::m_PlayerData; p.m_Eye = 1; const int dark = p.GetEye(); t.On(t.Player()); EXPECT_EQ(p.GetEye(), dark + 2); }},
    {B::C_DIV_KEIYAKU_CARD, true, [](T& t) { t.HoldCard(CardData::C_WAIT_BAG); t.On(t.Player()); t.PassTurns(3); EXPECT_EQ(t.Lost(t.Player()), 20); EXPECT_TRUE(GameMain::m_PlayerData->m_HandArray.Empty()); }},
    {B::C_DIV_GYAKYO, true, ThrivesOnAdversity},
    {B::C_DIV_SHELD_GURD, true, [](T& t) { t.GiveTrait(t.Player(), Status::C_TYP_GURDE); t.On(t.Player()); EXPECT_EQ(t.PlainHit(t.foe, t.Player(), 100), 70); }},
    {B::C_DIV_ENEMY_DANGER, false, [](T& t) { EXPECT_TRUE(t.AddEnemy(t.Near(7, 7), 74, EnemyData::C_AI_NONE)->m_EnemeyUnit->CheckBuff("危険")); }},
};
// clang-format on

TEST_P(EveryEffect, DoesItsWorkAndTheTurnAlwaysComesBack)
{
    StartBlank();
    // With Str 10 a plain blow costs the dummy 10, the base of the sums in the checks.
    SetStat(Player(), &Status::m_nStr, 10);
    foe = AddDummy(Near(1, 0));
    Rig({kHigh, kHigh, kHigh, kHigh, kHigh, kHigh}); // no critical hits among the first
    GetParam().check(*this);

    // The second half starts afresh, without enemies, earlier effects or spent stamina, so that
    // what the check left behind does not blur the result.
    for (const Ref<UnitData>& enemy : Map()->EnemyUnits())
        enemy->DeathProc();
    Own().m_arrBuffer.Clear();
    Own().m_nNowStamina = 100;
    // This time the player carries the effect, whoever had it in the check.
    On(Player());
    for (int turn = 0; turn < 24; ++turn) {
        // HP is refilled before each turn, so that a harmful kind does not wear the player down
        // over the loop. A blow, a step down and a step up take turns, which gives kinds that
        // count any of these eight chances each.
        Own().m_nNowHp = Own().m_nMaxHp;
        if (turn % 3 == 0)
            Attack();
        else
            Step(turn % 3 == 1 ? kDown : kUp);
    }
    // The two values must differ: a kind that wears off has to be gone by now, and one that does
    // not has to be still there. The 24 turns go far beyond the count of 3.
    EXPECT_NE(Player()->CheckBuff(GetParam().kind), GetParam().wearsOff);
}

// The number of the kind becomes the test's name. GoogleTest demands unique names, so a kind can
// have only one row in the table.
INSTANTIATE_TEST_SUITE_P(, EveryEffect, testing::ValuesIn(kKinds),
                         [](const auto& row) { return std::to_string(row.param.kind); });

} // namespace
