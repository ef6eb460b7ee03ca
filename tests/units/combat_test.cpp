/*
 * Checks single hits and whole fights between a player and a dummy, and then what follows a death.
 * Blows come in three ways: PlainHit or AtackCalc for the numbers alone, Attack or FoeAttacks for
 * a turn played to its end, and MotionSet with a bare ChangeTurn where a test must look into the
 * turn while it runs. The first goes well with SetTraits, whose traits a rebuild drops; played
 * turns use GiveTrait and SetStat, which last. The Death tests share the fixture under a second
 * name.
 */
#include "actions/card_data.h"
#include "actions/skill_data.h"
#include "core/job.h"
#include "core/popups.h"
#include "engine/application.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "menus/extra_button.h"
#include "play/game_button.h"
#include "play/game_disp.h"
#include "play/hud/damage_object.h"
#include "units/equipment.h"
#include "units/unit_chip.h"
#include "units/units_test.h"

#include <tuple>

namespace {

// A blank player with a dummy in front.
class Combat : public UnitsTest {
public:
    void SetUp() override { StartDuel(); }
    // Tests with a table call this again for each case. It starts a new game, so foe is then
    // another unit, and references kept from the case before belong to a floor that is gone.
    void StartDuel()
    {
        StartBlank();
        foe = AddDummy(Near(1, 0));
    }

    // For one hit: these go with the next rebuild.
    static void SetTraits(const Ref<UnitData>& unit, const List<int>& traits)
    {
        // Replaces the list instead of adding to it: an empty argument strips every trait, those
        // from job and gear included.
        Stats(unit).m_arrTypeList.Clear();
        for (int trait : traits)
            Stats(unit).AddTypeList(trait);
    }

    // As a player would try it: what is hidden or covered takes no tap.
    void TapIfReachable(Handle<Object> object)
    {
        // A script's tap ends in an error on a hidden or covered target. Here the game may rightly
        // have closed the way, so such a target is passed over and the test judges the outcome
        // instead.
        if (object && object->IsShown() && ReachablePoint(*object))
            Tap(object);
    }
    void TapIfReachable(std::string_view path) { TapIfReachable(scene::Find(path)); }

    void FoeAttacks()
    {
        // The dummy has no mind of its own, so its attack is planned by hand, and PassTurns then
        // gives the floor the turn in which it is carried out.
        foe->MotionSet(UnitData::C_MTN_ATTACK, foe->Chip(), Player()->m_clsPos, UnitData::kNoSkill, 4, true);
        PassTurns();
    }

    Ref<UnitData> foe;
};

TEST_F(Combat, TraitsScaleTheDamage)
{
    struct Case {
        List<int> attacker, defender;
        int attackersHp;
        int damage; // of 100
    };
    using T = Status;
    // Every row hits for 100, so the result reads as a percentage. PINCH_CHANSE counts at 200 HP
    // and not yet at 201. REVENGE does not fall steadily with HP: 300 at 10, 200 at 80, 210 at 600
    // and 100 at 1000. TEMP_DIVINE against DARK takes all of the 1000 HP, while NOT_KILLING brings
    // TEMP_KILLING back to a plain 100.
    for (const Case& c : {
             Case{{}, {}, 1000, 100},
             {{T::C_TYP_COUNTER_EXE, T::C_TYP_EX_COUNTER_EXE, T::C_TYP_KYOUJIN}, {}, 1000, 250},
             {{T::C_TYP_HUMAN_ATTACK, T::C_TYP_DRAGON_BLADE}, {T::C_TYP_HUMAN}, 1000, 150},
             {{T::C_TYP_KARINO_TISHIKI, T::C_TYP_DRAGON_BLADE}, {T::C_TYP_KRMONO, T::C_TYP_DRAGON}, 1000, 200},
             {{T::C_TYP_DAMON_BANE, T::C_TYP_HOLY_BLADE, T::C_TYP_HOLY_UP}, {T::C_TYP_DARK}, 1000, 205},
             {{T::C_TYP_NIGHT_BLADE, T::C_TYP_BLOOD_RED}, {}, 1000, 150},
             {{T::C_TYP_PINCH_CHANSE}, {}, 201, 100},
             {{T::C_TYP_PINCH_CHANSE}, {}, 200, 121}, // 1.2 is a little more in single precision
             {{T::C_TYP_REVENGE}, {}, 10, 300},
             {{T::C_TYP_REVENGE}, {}, 80, 200},
             {{T::C_TYP_REVENGE}, {}, 600, 210},
             {{T::C_TYP_REVENGE}, {}, 1000, 100},
             {{T::C_TYP_DARK}, {T::C_TYP_DARK_BLESS}, 1000, 80},
             {{}, {T::C_TYP_NORN}, 1000, 50},
             {{T::C_TYP_TEMP_DIVINE}, {T::C_TYP_DARK}, 1000, kSturdyHp},
             {{T::C_TYP_TEMP_KILLING}, {T::C_TYP_NOT_KILLING}, 1000, 100},
         }) {
        SetTraits(Player(), c.attacker);
        SetTraits(foe, c.defender);
        Stats(Player()).m_nNowHp = c.attackersHp;
        // Restored for every row, since the hit before has cost the dummy HP, in one row all of
        // it.
        Stats(foe).m_nNowHp = kSturdyHp;
        EXPECT_EQ(PlainHit(Player(), foe, 100), c.damage)
            << "first trait " << c.attacker.FindIf([](int) { return true; });
    }
}

TEST_F(Combat, CompanyCountsOnBothSides)
{
    const Ref<UnitData> second = AddDummy(Near(-1, 1));
    AddDummy(Near(5, 5));
    AddAlly(Near(0, 4));
    HoldCard(CardData::C_WAIT_RENKEI_SENTOU);
    SetTraits(Player(), {Status::C_TYP_BLOOD_RED, Status::C_TYP_CONBINATION, Status::C_TYP_KONOE_BUTAI});
    EXPECT_FLOAT_EQ(Player()->GetAttackRate(foe, nullptr), 2.1f);
    SetTraits(second, {Status::C_TYP_ENEMY_RENKEI});
    EXPECT_EQ(PlainHit(second, Player(), 10), 11 + 2);
}

TEST_F(Combat, ChancesKeepWithinTheirBounds)
{
    EXPECT_EQ(Player()->GetCriticalRate(foe), 1);
    EXPECT_EQ(Player()->GetKillRate(foe), 0);
    SetTraits(Player(), {Status::C_TYP_MURAMASA});
    EXPECT_EQ(Player()->GetKillRate(foe), 1);

    // The stat comes before the traits, because SetStat rebuilds the unit and would drop what
    // SetTraits wrote.
    SetStat(Player(), &Status::m_nLuc, 90);
    SetTraits(Player(), {Status::C_TYP_KILLING, Status::C_TYP_INOTI_KARU, Status::C_TYP_DEATH_SCYTHE});
    EXPECT_EQ(Player()->GetCriticalRate(foe), 60);
    EXPECT_EQ(Player()->GetKillRate(foe), 70);
    EXPECT_EQ(Player()->GetAvoidRate(foe), 50);
    SetTraits(Player(), {Status::C_TYP_LIMIT_BREAK, Status::C_TYP_STYLISH});
    SetTraits(foe, {Status::C_TYP_TYOKKAN});
    EXPECT_EQ(Player()->GetAvoidRate(foe), 80 - 10 + 20);
    // Without the buff the chance was 90. With it the result is 90 - 10 = 80, which is less, so
    // the buff's value takes the place of the earlier sum and is not added to it.
    Player()->SetBuff(nullptr, "全力逃走", BuffData::C_DIV_AVOID, nullptr, 5, 0);
    EXPECT_EQ(Player()->GetAvoidRate(foe), 90 - 10);
}

TEST_F(Combat, AKillOutshinesACriticalHitAndAlertsNobodyWhenAvoided)
{
    const Ref<EnemyData> record = Map()->m_EnemyArray[0]->Enemy();
    const int sight = record->m_Eye;
    Give(foe, BuffData::C_DIV_TAIM_AVOID, 9);
    // Three hits follow. This one is avoided and leaves a 0 in m_DamageArray; the next has a low
    // first draw, is critical and turns 5 into 8. The two together raise m_Eye by 5, which is the
    // share of the one that landed.
    Rig({kHigh, kHigh, {69}});
    UnitData::AtackCalc(Player(), foe, 5, nullptr);
    Rig({kLow, kHigh, kHigh});
    UnitData::AtackCalc(Player(), foe, 5, nullptr);
    EXPECT_EQ(record->m_Eye, sight + 5);

    SetTraits(Player(), {Status::C_TYP_TEMP_KILLING});
    // The same draws as for the critical hit, but the trait now makes it a kill: it takes the full
    // 1000 HP instead of 8, and the critical line stays at one.
    Rig({kLow, kHigh, kHigh});
    UnitData::AtackCalc(Player(), foe, 5, nullptr);
    EXPECT_TRUE(foe->m_DamageArray == (List<int>{0, 8, kSturdyHp}));
    EXPECT_EQ(TimesLogged("クリティカル！"), 1);
    EXPECT_TRUE(Logged("は必殺の一撃を放った"));
}

TEST_F(Combat, ShieldGoddessAndShellEachTakeTheirShare)
{
    Give(Player(), BuffData::C_DIV_SHELD_GURD, 9);
    SetTraits(Player(), {Status::C_TYP_GURDE, Status::C_TYP_NORN});
    HoldCard(CardData::C_WAIT_KAME_KOURA);
    // Without the card 35 of 100 come through. The card halves that to 17.5, rounded up to 18, for
    // three hits and then goes to the graveyard, so the fourth hit is back at 35.
    for (int expected : {18, 18, 18, 35})
        EXPECT_EQ(PlainHit(foe, Player(), 100), expected);
    EXPECT_EQ(GameMain::m_PlayerData->m_GraveyardArray.Count(), 1);
    EXPECT_EQ(Stats(Player()).m_nNowStamina, 88);
}

TEST_F(Combat, HitsCanBeCancelled)
{
    for (const auto& [trait, line] : {std::pair{Status::C_TYP_PARYNG, "は攻撃を弾いた"},
                                      {Status::C_TYP_ZANZOU, "の残像を攻撃した"},
                                      {Status::C_TYP_ARMAGEST, "は攻撃を先読みして回避した"}}) {
        SetTraits(foe, {trait});
        // One draw for each of the two calls below: on a 1 the hit goes through, on the low draw
        // it is cancelled.
        Rig({{1}, kLow});
        EXPECT_FALSE(foe->CheckAttackChancel(Player(), nullptr));
        EXPECT_TRUE(foe->CheckAttackChancel(Player(), nullptr));
        EXPECT_TRUE(Logged(line));
    }
    SetTraits(Player(), {Status::C_TYP_SPELL_BRAKE});
    // The trait stops skills only: a null skill stands for a plain attack and passes, the fire
    // skill is cancelled.
    EXPECT_FALSE(Player()->CheckAttackChancel(foe, nullptr));
    EXPECT_TRUE(Player()->CheckAttackChancel(foe, SkillData::GetSkillFromMaster(SkillData::C_SKILL_FIRE)));

    foe->m_DamageArray.Clear();
    Give(foe, BuffData::C_DIV_FLY_LONG, 1);
    // A grounded attacker does not reach a flying foe, and nothing is added to m_DamageArray,
    // unlike an avoided hit, which leaves a 0. Once both fly, all 9 land.
    EXPECT_EQ(PlainHit(Player(), foe, 9), 0);
    EXPECT_TRUE(foe->m_DamageArray.Empty());
    Give(Player(), BuffData::C_DIV_FLY_LONG, 1);
    EXPECT_EQ(PlainHit(Player(), foe, 9), 9);
}

TEST_F(Combat, ASurvivorCatchesTheAttackersAilments)
{
    SetStat(Player(), &Status::m_nLuc, 160);
    SetTraits(Player(), {Status::C_TYP_IJOU_UP, Status::C_TYP_FLAMBERG, Status::C_TYP_POISON_ATTACK,
                         Status::C_TYP_CONFUSE_ATTACK, Status::C_TYP_PARALYZE_ATTACK});
    // Only a survivor catches anything, so the hit is as small as can be: 1 of the dummy's 1000
    // HP.
    PlainHit(Player(), foe, 1);
    for (const auto& [kind, turns] : {std::pair{BuffData::C_DIV_BROOD, 20},
                                      {BuffData::C_DIV_POISON, 5},
                                      {BuffData::C_DIV_CONFUSE, 5},
                                      {BuffData::C_DIV_PARALYZE, 3}})
        EXPECT_EQ(foe->GetBuffData(kind)->m_nEnd, turns);
}

TEST_F(Combat, GutsAndRecoil)
{
    SetTraits(Player(), {Status::C_TYP_KONJOU});
    SetTraits(foe, {Status::C_TYP_KYOUJIN});
    // A hit far above the player's HP leaves it at 1 through KONJOU, and the attacker pays 300 of
    // its own HP for KYOUJIN.
    PlainHit(foe, Player(), 2000);
    EXPECT_EQ(Hp(Player()), 1);
    EXPECT_EQ(Stats(Player()).m_nNowStamina, 15);
    EXPECT_EQ(Hp(foe), kSturdyHp - 300);
    // The player has 1 HP left and ends at -2, so 3 came through: the trait does not save it
    // again, and HP is not held at 0.
    PlainHit(foe, Player(), 2);
    EXPECT_EQ(Hp(Player()), -2);
}

TEST_F(Combat, TheTurnComesBackAfterAHitWithTheChipAsItWas)
{
    SetStat(Player(), &Status::m_nStr, 12);
    // Read before the hit, to see that the tint is back once the damage motion has ended.
    const Color tint = chips::Picture(foe->Chip())->GetColor();
    Attack();
    // Strength 12 against a dummy with all stats at 0 makes the damage exactly 12.
    EXPECT_EQ(Hp(foe), kSturdyHp - 12);
    EXPECT_EQ(foe->m_MotionDiv, UnitData::C_MTN_NON);
    EXPECT_TRUE(foe->m_DamageArray.Empty());
    EXPECT_EQ(chips::Picture(foe->Chip())->GetColor(), tint);
}

TEST_F(Combat, ExtraSwingsAddUpAndStopAtAKill)
{
    SetStat(Player(), &Status::m_nAgi, 51);
    GiveTrait(Player(), Status::C_TYP_ATTACK_PLUS);
    Wear({equipment::kSwordDance, equipment::kSwordDance, equipment::kSwordDance, equipment::kSwordDance,
          equipment::kSwordDance, equipment::kSwordDance});
    Give(Player(), BuffData::C_DIV_BLADE_DANCE, 1);
    HoldCard(CardData::C_WAIT_ATTACK_PLUS);
    Rig({{20}});
    Attack();
    // Each swing takes 1 HP, so the sum counts swings: 1 + 2 + 1 + 1 + 1 = 6 from all sources
    // together.
    EXPECT_EQ(Hp(foe), kSturdyHp - (1 + 2 + 1 + 1 + 1));

    ClearLog();
    // Two HP last for two swings. More would follow, but the log shows just two attacks, so the
    // chain ends with the kill.
    SetHp(foe, 2);
    Attack();
    EXPECT_FALSE(foe->IsOnFloor());
    EXPECT_EQ(TimesLogged("の攻撃"), 2);
}

TEST_F(Combat, AnEnemyFinishesItsSwingsWithinItsTurn)
{
    SetStat(foe, &Status::m_nAgi, 100);
    GiveTrait(foe, Status::C_TYP_ATTACK_PLUS);
    FoeAttacks();
    EXPECT_EQ(Hp(Player()), kSturdyHp - 3);
    // FinishTurn waits for an enemy only while it is being hurt, so the attacker's own motion has
    // to be checked here.
    EXPECT_EQ(foe->m_MotionDiv, UnitData::C_MTN_NON);
}

TEST_F(Combat, ThePlayerCountersEvenFromBehindAnAfterimage)
{
    // The foe stands to the right, so the player looks away from it and the counter must turn by
    // itself. One card takes the blow, the other strikes back for 1, and both leave the hand.
    Face(kUp);
    HoldCard(CardData::C_WAIT_ATTACK_BLOCK);
    HoldCard(CardData::C_WAIT_COUNTER);
    FoeAttacks();
    EXPECT_EQ(Hp(Player()), kSturdyHp);
    EXPECT_EQ(Hp(foe), kSturdyHp - 1);
    EXPECT_TRUE(GameMain::m_PlayerData->m_HandArray.Empty());
    EXPECT_FALSE(Player()->HasTrait(Status::C_TYP_COUNTER_EXE));
}

TEST_F(Combat, GunKataDodgesForABullet)
{
    GiveItem(ItemData::C_BULLET);
    GiveTrait(Player(), Status::C_TYP_GUNKATA);
    SetStat(Player(), &Status::m_nLuc, 90);
    SetStat(foe, &Status::m_nLuc, 90);
    FoeAttacks();
    EXPECT_EQ(Hp(Player()), kSturdyHp);
    EXPECT_LT(Hp(foe), kSturdyHp);
    EXPECT_FALSE(Player()->HasTrait(Status::C_TYP_GUNKATA_EXE));
}

TEST_F(Combat, AKnockBackNeedsRoomAndStillKills)
{
    GiveTrait(Player(), Status::C_TYP_PUSH_ATTACK);
    SetStat(Player(), &Status::m_nLuc, 90);
    // Takes the cell into which the foe would be pushed, so the first attack cannot move it.
    const Ref<UnitData> behind = AddDummy(Near(2, 0));
    Attack();
    EXPECT_EQ(foe->m_clsPos, Near(1, 0));

    // With the cell free again the push works. The foe has 1 HP and dies of the same blow, yet its
    // position still tells where it was pushed, as the test keeps a reference to the dead unit.
    behind->DeathProc();
    SetHp(foe, 1);
    Attack();
    EXPECT_EQ(foe->m_clsPos, Near(2, 0));
    EXPECT_FALSE(foe->IsOnFloor());
}

TEST_F(Combat, AcidEatsWeaponsAndGluttonsEatLunches)
{
    Equip(1000);
    GiveItem(200);
    GiveTrait(foe, Status::C_TYP_ACID);
    GiveTrait(foe, Status::C_TYP_EAT_ATTACK);
    Attack();
    EXPECT_FALSE(Player()->m_arrEquipe[UnitData::C_EQP_RIGHT]);
    // Eating is left to chance, so the foe gets up to 40 attacks and stops once the bag is empty.
    // Should it go hungry through all of them, the log check below fails.
    for (int i = 0; i < 40 && !Bag().Empty(); ++i)
        FoeAttacks();
    EXPECT_TRUE(Logged("を食べた"));
}

TEST_F(Combat, TheQuickDrawChainsToItsFinisher)
{
    Equip(1000);
    // Enough HP to stand through the whole chain, which would otherwise end at a kill.
    SetHp(foe, 100000);
    SetStat(Player(), &Status::m_nAgi, 1000);
    for (int trait : {Status::C_TYP_EXT_ATTACK1_1, Status::C_TYP_EXT_ATTACK1_2, Status::C_TYP_EXT_ATTACK1_3,
                      Status::C_TYP_FINISH_BUFF})
        GiveTrait(Player(), trait);
    Player()->MotionSet(UnitData::C_MTN_FRONT_SKILL, Player()->Chip(), foe->m_clsPos, SkillData::C_SKILL_IAI, 4, false);
    // A set is compared, so this tells which skills were seen, not in what order or how often.
    EXPECT_EQ(Watch(Player(), 1), (std::set{SkillData::C_SKILL_IAI, 800, 801, 802, 30021}));
    EXPECT_EQ(Player()->m_LoopNum, 0);
}

using Death = Combat;

TEST_F(Death, AnEnemyPaysThePlayerAndThePetsOnce)
{
    const Ref<EnemyData> record = Map()->m_EnemyArray[0]->Enemy();
    const Ref<UnitData> pet = AddPet(Near(0, 1))->m_FriendUnit;
    record->m_DropGold = 3;
    pet->m_clsJob->m_nJobNo = 3;
    // Takes the experience from the table of the pet's job, number 3, so that one kill lifts the
    // pet to level 3 at once.
    record->m_DropExp = GameMain::m_JobExpTable[3][2];
    SetStat(Player(), &Status::m_nGetGoldRate, 50);
    const auto gold = Player()->m_clsBaseStatus->m_lGold;

    foe->DeathProc();
    // A new enemy stands on the cell before the old one is sent through its death a second time.
    // The second call must neither pay again nor remove the newcomer.
    const Ref<UnitData> successor = AddDummy(Near(1, 0));
    foe->DeathProc();
    // The drop of 3 with 50 percent more is 4.5, rounded up to 5. The run's own tally, m_GetGold,
    // counts the bare 3.
    EXPECT_EQ(Player()->m_clsBaseStatus->m_lGold, gold + 5);
    EXPECT_EQ(GameMain::m_AdvInf->m_GetGold, 3);
    EXPECT_EQ(Stats(pet).m_lAllExp, record->m_DropExp);
    EXPECT_EQ(pet->m_clsJob->m_nJobLevel, 3);
    EXPECT_EQ(TimesLogged("の召喚時レベルが"), 1); // two levels, one line with the last
    EXPECT_TRUE(Logged("の召喚時レベルが3になった"));
    EXPECT_TRUE(GameMain::m_PlayerData->m_MonsterRecord->Contains(kSlime));
    EXPECT_TRUE(successor->IsOnFloor());
}

TEST_F(Death, OneDrawPicksTheDrop)
{
    // Each enemy dies on a row of its own, from -2 to 1, so a drop cannot land on that of the case
    // before.
    int row = -3;
    // The rates are upper bounds on one draw, not separate chances: with 10 and 30, draws 0 to 9
    // give the first item, 10 to 29 the second, and from 30 on there is none. The second item's
    // real share is therefore 20, not 30.
    for (const auto& [draw, item] : {std::pair{9, 200}, {10, 201}, {29, 201}, {30, -1}}) {
        const Ref<UnitData> enemy = AddDummy(Near(3, ++row));
        EnemyData& record = *Map()->m_EnemyArray.Last()->Enemy();
        record.m_DropItem1 = 200, record.m_DropRate1 = 10, record.m_DropItem2 = 201, record.m_DropRate2 = 30;
        Rig({{draw}});
        enemy->DeathProc();
        const Ref<DungeonObject> dropped = Map()->Cell(enemy->m_clsPos).m_Item;
        EXPECT_EQ(dropped ? dropped->Item()->m_nItemId : -1, item);
    }
}

TEST_F(Death, BombsGoOffAndAnAllyTakesItsGiftAlong)
{
    const Ref<UnitData> orb = AddAlly(Near(0, 1), FriendData::C_AI_HIKARINO_TAMA)->m_FriendUnit;
    // Given by hand here, so the check at the end shows that the orb's death is what takes it
    // away.
    Stats(Player()).AddLongBuffList(BuffData::C_LONG_HIKARI_TAMA_EXE);
    SetTraits(orb, {Status::C_TYP_DEATH_BOMB, Status::C_TYP_DEATH_BOMB_BIG});
    orb->DeathProc();
    EXPECT_EQ(Hp(Player()), kSturdyHp / 4);
    EXPECT_TRUE(Map()->m_FriendArray.Empty());
    EXPECT_FALSE(Stats(Player()).CheckLongBuffList(BuffData::C_LONG_HIKARI_TAMA_EXE));
}

TEST_F(Death, ACountdownKillsARevivedPlayerOnlyOnce)
{
    // Just one revival item. If the countdown outlived the revival and killed again within the
    // three turns, the empty bag could not help and the death flag would be set.
    GiveItem(600);
    Give(Player(), BuffData::C_DIV_13_DEATH, 1);
    PassTurns(3);
    EXPECT_TRUE(Bag().Empty());
    EXPECT_TRUE(Player()->IsOnFloor());
    EXPECT_FALSE(GameMain::View()->m_DethsFlg);
}

TEST_F(Death, ADeadPlayerStaysDeadAndKeepsNoPlans)
{
    foe->CounterSet(Player());
    // Leftovers of a plan, here extra swings and above it a counter, which the death has to clear.
    Player()->m_LoopNum = 2;
    Give(Player(), BuffData::C_DIV_13_DEATH, 1);
    Player()->ExecuteBuff(BuffData::C_TMG_TURN);
    // This kill comes after the player's own death, so its experience must not count and the level
    // stays at 1.
    Map()->m_EnemyArray[0]->Enemy()->m_DropExp = 100;
    foe->DeathProc();
    Wait(5);
    EXPECT_LE(Hp(Player()), 0);
    EXPECT_EQ(Stats(Player()).m_nLevel, 1);
    EXPECT_EQ(Player()->m_MotionReserve, UnitData::C_MTN_NON);
    EXPECT_EQ(Player()->m_LoopNum, 0);
    EXPECT_TRUE(Shown("DeathMessage") && GameButton::m_KeyStopFlg);
}

// The last blow is seen: its number, then the fall in slow motion, and only then the dialog or the revival,
// while the rest of the floor waits.
TEST_F(Death, ThePlayerFallsBeforeTheDeathIsHandled)
{
    // The length of the fall that this test holds the game to. At 10 frames a second it takes 1.6
    // seconds.
    constexpr int kFallFrames = 16;
    const auto numbersOnPlayer = [] {
        return Player()->Chip()->Children().CountIf(
            [](const Handle<Object>& child) { return static_cast<bool>(child->Get<DamageObject>()); });
    };
    for (const bool revives : {false, true}) {
        StartDuel();
        SetHp(Player(), 1);
        if (revives)
            GiveItem(600);
        // An enemy that searches for the player from five cells away: if the floor went on during
        // the fall, its position would change.
        const Ref<UnitData> walker = AddEnemy(Near(-5, 0), kSlime, EnemyData::C_AI_SERCH)->m_EnemeyUnit;
        foe->MotionSet(UnitData::C_MTN_ATTACK, foe->Chip(), Player()->m_clsPos, UnitData::kNoSkill, 4, true);
        // Bare, without FinishTurn, which would play on past the fall until the dialog or the
        // revival.
        GameDisp::ChangeTurn();
        ASSERT_TRUE(WaitFor([] { return Logged("は倒れた"); })) << Log();
        EXPECT_EQ(numbersOnPlayer(), 1);
        EXPECT_EQ(Application::TargetFrameRate(), 10);
        const Pos walkerAt = walker->m_clsPos;
        const std::int64_t turn = GameMain::m_AdvInf->m_lNowTurn;
        GameDisp::ChangeTurn(); // as when a harmful drink ends the turn in which it fells the player

        // The fall's frame 1 has passed, so 14 more reach frame 15, the last one without a dialog.
        // The single Wait further down plays frame 16, in which the death is handled.
        Wait(kFallFrames - 2); // the frame that logged the fall was its first
        EXPECT_FALSE(Shown("DeathMessage"));
        EXPECT_EQ(Hp(Player()), 0);
        EXPECT_EQ(walker->m_clsPos, walkerAt) << "the floor went on while the player fell";
        EXPECT_EQ(GameMain::m_AdvInf->m_lNowTurn, turn);
        Wait();
        EXPECT_EQ(Shown("DeathMessage"), !revives);
        EXPECT_EQ(Hp(Player()), revives ? 1 : 0);
        EXPECT_EQ(Application::TargetFrameRate(), revives ? GameMain::C_FRAME_RATE : 10);
        EXPECT_EQ(TimesLogged("は立ち上がった"), revives ? 1 : 0);
        // Long enough for a second revival or a late turn to show: the line must still be there
        // once, and the turn counter moves on only if the player lives.
        Wait(30);
        EXPECT_EQ(TimesLogged("は立ち上がった"), revives ? 1 : 0);
        EXPECT_EQ(GameMain::m_AdvInf->m_lNowTurn > turn, revives) << "the run goes on only after a revival";
    }
}

// A blow that knocks the player back holds its number back until the player lands; the fall is seen all the same.
TEST_F(Death, AKnockedBackPlayerFallsBeforeTheDialog)
{
    GiveTrait(foe, Status::C_TYP_PUSH_ATTACK);
    SetStat(foe, &Status::m_nLuc, 100);
    SetHp(Player(), 1);
    // Taken before the blow, because Near counts from wherever the player stands at the moment.
    const Pos landing = Near(-1, 0);
    foe->MotionSet(UnitData::C_MTN_ATTACK, foe->Chip(), Player()->m_clsPos, UnitData::kNoSkill, 4, true);
    GameDisp::ChangeTurn();
    // Stops at whichever comes first, so a dialog that skips the fall shows up in the checks below
    // and not as a wait that ran out.
    ASSERT_TRUE(WaitFor([] { return Logged("は倒れた") || Shown("DeathMessage"); })) << Log();
    EXPECT_EQ(Player()->m_clsPos, landing);
    EXPECT_TRUE(Logged("は倒れた"));
    EXPECT_FALSE(Shown("DeathMessage"));
    ASSERT_TRUE(WaitFor([] { return Shown("DeathMessage"); }));
    EXPECT_EQ(TimesLogged("は倒れた"), 1);
}

// While the player lies fallen, neither a drink from the bag nor a surrender slips in before the death.
TEST_F(Death, NothingSlipsInWhileThePlayerFalls)
{
    constexpr int kPotion = 101;
    for (const bool drinks : {true, false}) {
        StartDuel();
        SetHp(Player(), 1);
        GiveItem(kPotion);
        foe->MotionSet(UnitData::C_MTN_ATTACK, foe->Chip(), Player()->m_clsPos, UnitData::kNoSkill, 4, true);
        GameDisp::ChangeTurn();
        ASSERT_TRUE(WaitFor([] { return Logged("は倒れた"); })) << Log();
        // Neither branch insists on getting through. The game may close the way at any step, and
        // only the end result counts.
        if (drinks) {
            TapIfReachable(GameMain::m_DungeonMenuButton);
            Wait(3); // for the bag to be listed
            TapIfReachable("ItemItemButton_000");
            TapIfReachable("UseButton");
        } else {
            TapIfReachable("ReturnButton");
            TapIfReachable("SurrenderMessage/Yes");
        }
        // A surrender that got through would take the view away. The wait ends on that too, and
        // the checks then report it.
        ASSERT_TRUE(WaitFor([] { return Shown("DeathMessage") || !GameMain::View(); })) << drinks;
        EXPECT_TRUE(Shown("DeathMessage")) << drinks;
        EXPECT_LE(Hp(Player()), 0) << drinks;
        EXPECT_EQ(GameMain::m_gameMode, GameMain::C_MODE_DUNGEON) << drinks;
    }
}

// Whatever is still open or within reach when the fatal blow falls, the player lies still until the dialog: a
// drink from a menu opened before the blow, a feather picked up or swapped in from underfoot, a turn of the facing.
TEST_F(Death, AFallenPlayerCanReachNothing)
{
    constexpr int kPotion = 101, kFeather = 600;
    enum class Way { MenuBeforeTheBlow, PickUpAFeather, SwapInAFeatherOpenedBeforeTheBlow, SwapInAFeather, Facing };
    for (const Way way : {Way::MenuBeforeTheBlow, Way::PickUpAFeather, Way::SwapInAFeatherOpenedBeforeTheBlow,
                          Way::SwapInAFeather, Way::Facing}) {
        SCOPED_TRACE(static_cast<int>(way));
        StartDuel();
        SetHp(Player(), 1);
        const Pos here = Player()->m_clsPos;
        const bool swaps = way == Way::SwapInAFeather || way == Way::SwapInAFeatherOpenedBeforeTheBlow;
        if (way == Way::MenuBeforeTheBlow)
            GiveItem(kPotion);
        // Fills the bag to its limit, so that the feather underfoot can be had only in exchange
        // for a potion.
        if (swaps)
            while (PlayerData::ChecAddBag(0, 0, 1))
                GiveItem(kPotion);
        if (way != Way::MenuBeforeTheBlow && way != Way::Facing) {
            // The feather lies on the player's own cell, and its menu is opened before the blow,
            // while the player can still act.
            AddItem(here, kFeather);
            Tap("FootButton(Clone)");
        }

        if (way == Way::Facing) { // a blow outside the cycle, which the facing keys heed
            Stats(Player()).m_nNowHp = 0;
            // HP at 0 and one number to show are enough for StartDamageMotion to begin the fall
            // with no enemy's turn around it.
            Player()->m_DamageArray = {1};
            Player()->StartDamageMotion();
        } else {
            foe->MotionSet(UnitData::C_MTN_ATTACK, foe->Chip(), here, UnitData::kNoSkill, 4, true);
            GameDisp::ChangeTurn();
        }
        if (way == Way::MenuBeforeTheBlow)
            Tap(GameMain::m_DungeonMenuButton);
        // Comes after the turn has changed but before the fall is logged, so the list for the
        // exchange is already open when the player goes down.
        if (way == Way::SwapInAFeatherOpenedBeforeTheBlow)
            Tap("FootCommand/GetButton");
        ASSERT_TRUE(WaitFor([] { return Logged("は倒れた"); })) << Log();
        Wait(3); // for the bag to be listed

        const int facing = Player()->m_nDirection;
        switch (way) {
        case Way::MenuBeforeTheBlow:
            TapIfReachable("ItemItemButton_000");
            TapIfReachable("UseButton");
            break;
        case Way::PickUpAFeather: TapIfReachable("FootCommand/GetButton"); break;
        // Tries to open the exchange only now, after the fall has begun, and then goes the same
        // way as the case below, whose list was opened earlier.
        case Way::SwapInAFeather: TapIfReachable("FootCommand/GetButton"); [[fallthrough]];
        case Way::SwapInAFeatherOpenedBeforeTheBlow:
            TapIfReachable("ChangeItemButton_000");
            TapIfReachable("ChangeItemMessage/Answers/Yes");
            break;
        case Way::Facing:
            TapIfReachable("DirectionStopButton(Clone)");
            // The key is held for two frames instead of tapped, to give a turn of the facing time
            // to happen.
            if (const Handle<Object> key = scene::Find("ChangeDir_LU"); key && ReachablePoint(*key)) {
                PressAt(*ReachablePoint(*key));
                Wait(2);
                Release();
            }
            break;
        }
        // Also ends when the player has left or is alive again, so that either fault is reported
        // by the checks and not by a timeout.
        ASSERT_TRUE(WaitFor([] { return Shown("DeathMessage") || !GameMain::View() || Hp(Player()) > 0; }));
        Wait(30);
        EXPECT_TRUE(Shown("DeathMessage"));
        EXPECT_LE(Hp(Player()), 0);
        EXPECT_EQ(TimesLogged("は立ち上がった"), 0);
        EXPECT_EQ(GameMain::m_gameMode, GameMain::C_MODE_DUNGEON);
        EXPECT_EQ(Player()->m_nDirection, facing);
        if (way == Way::MenuBeforeTheBlow) {
            // CheckBag gives a position, or a negative number when the item is not there. 0 means
            // that the potion still lies in the first place, undrunk.
            EXPECT_EQ(GameMain::m_PlayerData->CheckBag(kPotion), 0);
        } else if (way != Way::Facing) {
            // The feather is still on the ground, so it was neither picked up nor swapped.
            EXPECT_TRUE(Map()->Cell(here).m_Item);
        }
    }
}

// A blast may fell the player and then an enemy, whose gold comes after the dialog: the dialog still tells the
// loss that the return takes.
TEST_F(Death, TheDialogTellsTheLossOfTheGoldThatABlastStillPaid)
{
    Player()->m_clsBaseStatus->m_lGold = 1000;
    SetHp(Player(), 1);
    const Ref<EnemyData> below = AddEnemy(Near(0, 1)); // caught after the player
    below->m_DropGold = 100;
    SetHp(below->m_EnemeyUnit, 1);
    // Centred on the player's cell, so it catches the player and the enemy just below.
    SkillData::ExprodProc(Player()->m_clsPos, SkillData::C_EXPLODE_OTHER, 1, 50);
    Wait();
    ASSERT_TRUE(Shown("DeathMessage"));
    const std::string penalty = TextOf("DeathMessage/Frame/Penalty");
    // The enemy's 100 gold joins the 1000 before the loss is reckoned: half of 1100 is 550. A text
    // made before the payment would say 500 and would not agree with what the return takes.
    EXPECT_NE(penalty.find("所持金550Gを失って"), std::string::npos) << penalty;
    Tap("DeathMessage/Frame/Return");
    EXPECT_EQ(Player()->m_clsBaseStatus->m_lGold, 550);
}

// An enemy may strike after the step onto the stairs has put its question.
TEST_F(Death, APlayerFelledBehindAQuestionDiesWhenItIsAnswered)
{
    // Whatever the answer, the fallen player goes neither down nor home: the question is only closed.
    for (const auto& [question, answer] : {std::pair{"StairsMessage", "No"},
                                           {"StairsMessage", "Yes"},
                                           {"ContinueMessage", "Yes"},
                                           {"ReturnMessage", "Yes"},
                                           {"SurrenderMessage", "Yes"},
                                           {"FallMessage", "Close"}}) {
        SCOPED_TRACE(std::string(question) + "/" + answer);
        StartDuel();
        popups::Open(std::string("Prefab/") + question, question);
        // Going down brings a new view, so the same handle at the end shows that the answer moved
        // the player nowhere.
        const Handle<GameDisp> floorView = GameMain::View();
        Stats(Player()).m_nNowHp = 0;
        Player()->m_DamageArray = {1};
        Player()->StartDamageMotion();
        // Longer than the fall of 16 frames, so a dialog that does not wait for the question would
        // be up by now.
        Wait(20);
        EXPECT_TRUE(Logged("は倒れた"));
        EXPECT_FALSE(Shown("DeathMessage"));
        Tap(std::string(question) + "/" + answer);
        Wait();
        EXPECT_TRUE(Shown("DeathMessage") && GameButton::m_KeyStopFlg);
        EXPECT_FALSE(Shown(question));
        EXPECT_EQ(GameMain::View(), floorView);
    }
}

// A revival stands the player up again on the cell whose question the fall made moot: the cell asks again, and its
// answer then holds. An answer of no was an answer, and the surrender is no cell's.
TEST_F(Death, ARevivedPlayerIsAskedAgainWhatTheFallMadeMoot)
{
    struct Case {
        int trap;
        const char *question, *answer;
        bool asksAgain;
    };
    // In the last case stairs lie underfoot too, but the open question is the surrender, so the
    // cell must stay silent. A question closed by No counts as answered and does not come back.
    for (const Case& c : {Case{TrapData::C_TRAP_STAIRS, "StairsMessage", "Yes", true},
                          {TrapData::C_TRAP_STAIRS, "StairsMessage", "No", false},
                          {TrapData::C_TRAP_FALL, "FallMessage", "Close", true},
                          {TrapData::C_TRAP_RETURN, "ReturnMessage", "Yes", true},
                          {TrapData::C_TRAP_CONTINUE, "ContinueMessage", "Yes", true},
                          {TrapData::C_TRAP_STAIRS, "SurrenderMessage", "Yes", false}}) {
        SCOPED_TRACE(std::string(c.question) + "/" + c.answer);
        StartDuel();
        GiveItem(600);
        // The question is opened by hand below, and this puts the matching cell under the player,
        // as the revival has to find it there to ask again.
        AddTrap(Player()->m_clsPos, c.trap);
        popups::Open(std::string("Prefab/") + c.question, c.question);
        Stats(Player()).m_nNowHp = 0;
        Player()->m_DamageArray = {1};
        Player()->StartDamageMotion();
        Wait(20);
        Tap(std::string(c.question) + "/" + c.answer);
        ASSERT_TRUE(WaitFor([] { return Logged("は立ち上がった"); }));
        Wait(2);
        EXPECT_EQ(Shown(c.question), c.asksAgain);
        EXPECT_EQ(Application::TargetFrameRate(), GameMain::C_FRAME_RATE);
        if (!c.asksAgain)
            continue;
        const Handle<GameDisp> floorView = GameMain::View();
        // The same answer as before, now given by a living player.
        Tap(std::string(c.question) + "/" + c.answer);
        Wait(2);
        const bool wentHome = GameMain::m_gameMode != GameMain::C_MODE_DUNGEON;
        // Either way of leaving will do: the return and the surrender end the dungeon mode, the
        // stairs and the pit bring a new floor with a new view.
        EXPECT_TRUE(wentHome || GameMain::View() != floorView) << "the answer holds once the player stands";
    }
}

// A fatal blow that knocks the player back cuts the step short, and a revival ends it: the landing meets what it
// meets for a player who survived the push, the stairs' question, a pit that asks or is dodged, an item.
TEST_F(Death, ARevivedPlayerLandsWhereTheBlowKnockedItAsASurvivorWould)
{
    constexpr int kHerb = 0;
    struct Case {
        const char* what;
        int trap, item, trapRate;
    };
    // A trap or item of -1 means none. The herb has number 0, which is why the tests further down
    // ask for >= 0.
    for (const Case& c : {Case{"stairs", TrapData::C_TRAP_STAIRS, -1, 0},
                          {"a pit", TrapData::C_TRAP_FALL, -1, 0},
                          {"a pit dodged", TrapData::C_TRAP_FALL, -1, 100},
                          {"a herb", -1, kHerb, 0}}) {
        std::map<bool, std::tuple<bool, bool, bool, Pos>> outcome; // by fatal: asked, fell, herb in the bag, where
        // The same blow is played twice, once survived and once fatal with a revival. Apart from
        // the HP the setup is equal, down to the revival item in the bag, so any difference in
        // outcome comes from the death.
        for (const bool fatal : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (fatal ? ", fatal" : ", survived"));
            StartDuel();
            GiveTrait(foe, Status::C_TYP_PUSH_ATTACK);
            SetStat(foe, &Status::m_nLuc, 100);
            // Strong enough to fell a player with 1 HP and weak enough to leave one with 1000
            // standing.
            SetStat(foe, &Status::m_nStr, 50);
            SetStat(Player(), &Status::m_nTrapRate, c.trapRate);
            SetHp(Player(), fatal ? 1 : kSturdyHp);
            GiveItem(600);
            const Pos landing = Near(-1, 0);
            if (c.trap >= 0)
                AddTrap(landing, c.trap);
            if (c.item >= 0)
                AddItem(landing, c.item);
            foe->MotionSet(UnitData::C_MTN_ATTACK, foe->Chip(), Player()->m_clsPos, UnitData::kNoSkill, 4, true);
            GameDisp::ChangeTurn();
            // Holds for both runs: landed, motion over and alive. In the fatal run the HP
            // condition makes it wait for the revival.
            ASSERT_TRUE(WaitFor([&] {
                return Player()->m_clsPos == landing && Player()->m_MotionDiv == UnitData::C_MTN_NON &&
                       Hp(Player()) > 0;
            })) << Log();
            Wait(5);
            EXPECT_EQ(TimesLogged("は立ち上がった"), fatal ? 1 : 0);
            outcome[fatal] = {Shown("StairsMessage"), Shown("FallMessage"),
                              GameMain::m_PlayerData->CheckBag(kHerb) >= 0, Player()->m_clsPos};
        }
        EXPECT_EQ(outcome[true], outcome[false]) << c.what;
        // Equal outcomes alone would also pass if neither run asked anything, so the survivor's
        // questions are checked against the case.
        EXPECT_EQ(std::get<0>(outcome[false]), c.trap == TrapData::C_TRAP_STAIRS) << c.what;
        EXPECT_EQ(std::get<1>(outcome[false]), c.trap == TrapData::C_TRAP_FALL && c.trapRate == 0) << c.what;
    }
}

// The screen that moves the HUD's panels, opened from the menu, closes with it as the player falls, and the fall
// is seen.
TEST_F(Death, TheFallIsSeenThroughWhatTheMenuOpened)
{
    SetHp(Player(), 1);
    Tap(GameMain::m_DungeonMenuButton);
    Wait(2);
    ExtraButton().UIMove();
    Wait(2);
    // Must hold before the blow, or the later check that the screen is closed would prove nothing.
    ASSERT_TRUE(Shown("ControlMoveCanvas"));
    foe->MotionSet(UnitData::C_MTN_ATTACK, foe->Chip(), Player()->m_clsPos, UnitData::kNoSkill, 4, true);
    GameDisp::ChangeTurn();
    ASSERT_TRUE(WaitFor([] { return Logged("は倒れた"); })) << Log();
    EXPECT_EQ(GameMain::m_gameMode, GameMain::C_MODE_DUNGEON);
    EXPECT_FALSE(Shown("ControlMoveCanvas"));
    EXPECT_TRUE(WaitFor([] { return Shown("DeathMessage"); }));
}

// Enemies of every kind, with traits and effects at random, against a linked pet, allies and a player who
// lives on revival items: whoever dies, in whatever walk, the turn comes back and nothing is caught.
TEST_F(Death, ABrawlOfEveryKindAlwaysGivesTheTurnBack)
{
    // The upper ends of the ranges drawn from below. A kind numbered above them would not take
    // part in the brawl.
    constexpr int kMostEnemyKind = EnemyData::C_AI_DEVIL_DRAGON, kMostEffectKind = BuffData::C_DIV_SHELD_GURD;
    const int traits[] = {Status::C_TYP_DEATH_BOMB,  Status::C_TYP_DEATH_BOMB_BIG, Status::C_TYP_ACID,
                          Status::C_TYP_EAT_ATTACK,  Status::C_TYP_PUSH_ATTACK,    Status::C_TYP_WEPONBREAK,
                          Status::C_TYP_KONJOU,      Status::C_TYP_DOUBLE_POISON,  Status::C_TYP_ATTACK_PLUS,
                          Status::C_TYP_HELL_POISON, Status::C_TYP_KYOUJIN,        Status::C_TYP_ENEMY_RENKEI};
    // There is no expectation in this test. It fails when FinishTurn throws because a turn does
    // not come back, or when the fixture's destructor finds that the game has caught errors.
    for (int seed = 0; seed < 24; ++seed) {
        StartRun();
        // The test's own dice, apart from GameMain::rnd, so its choices do not depend on how many
        // draws the game makes. Next excludes its upper end, hence the + 1 wherever the last value
        // is to be included.
        Random dice(seed);
        const auto anyOf = [&](const List<Ref<UnitData>>& units) { return units[dice.Next(0, units.Count())]; };
        const auto afflict = [&](const Ref<UnitData>& unit) {
            Give(unit, dice.Next(BuffData::C_DIV_POISON, kMostEffectKind + 1), dice.Next(0, 6));
        };
        SetHp(Player(), 300);
        SetStat(Player(), &Status::m_nStr, 30);
        for (int trait : {Status::C_TYP_ATTACK_PLUS, Status::C_TYP_COUNTER, Status::C_TYP_PUSH_ATTACK,
                          Status::C_TYP_DOUBLE_POISON, Status::C_TYP_HELL_POISON})
            GiveTrait(Player(), trait);
        const Ref<UnitData> pet = AddPet(Near(-1, 0))->m_FriendUnit;
        SetHp(pet, 200);
        Link(Player(), pet, -75);
        AddAlly(Near(0, -1), FriendData::C_AI_PET_NORMAL);
        AddAlly(Near(0, 1), FriendData::C_AI_DOLL_ATTACK);
        for (int i = 0; i < 8; ++i) {
            // At most six cells from the middle, while the room has seven on each side, so no
            // position falls into the wall. A taken cell is skipped, which leaves up to eight
            // enemies.
            const Pos pos = Near(dice.Next(-6, 7), dice.Next(-6, 7));
            if (!Map()->IsVacant(pos))
                continue;
            const Ref<EnemyData> enemy = AddEnemy(pos, kSlime, dice.Next(0, kMostEnemyKind + 1));
            // Farther than the room is wide, so that each enemy can notice its targets from
            // anywhere in it.
            enemy->m_Eye = 20;
            SetHp(enemy->m_EnemeyUnit, dice.Next(20, 200));
            for (int j = 0; j < 3; ++j)
                GiveTrait(enemy->m_EnemeyUnit, traits[dice.Next(0, std::size(traits))]);
            afflict(enemy->m_EnemeyUnit);
        }

        for (int turn = 0; turn < 200 && !GameMain::View()->m_DethsFlg; ++turn) {
            // A new revival item and full HP at turns 0, 50, 100 and 150 keep the run going. If
            // the player dies for good all the same, the loop ends with the death flag and the
            // next seed begins.
            if (turn % 50 == 0) {
                GiveItem(600);
                Stats(Player()).m_nNowHp = Stats(Player()).m_nMaxHp;
            }
            for (const List<Ref<UnitData>>& side :
                 {List<Ref<UnitData>>{Player()}, Map()->FriendUnits(), Map()->EnemyUnits()})
                if (!side.Empty() && dice.Next(0, 10) == 0)
                    afflict(anyOf(side));
            Face(dice.Next(0, 8));
            switch (dice.Next(0, 3)) {
            case 0: Attack(); break;
            case 1: Step(dice.Next(0, 8)); break;
            default: PassTurns();
            }
        }
    }
}

TEST_F(Death, TheVideoIsOfferedSometimesAndInOneDungeonAlways)
{
    struct Case {
        int draw, dungeon;
        bool offered;
    };
    // In the plain dungeon the offer starts at a draw of 70 and is not made at 69. Dungeon 10017
    // makes it even at 0.
    for (const Case& c : {Case{69, kPlainDungeon, false}, {70, kPlainDungeon, true}, {0, 10017, true}}) {
        StartRun({"###", "#@#", "###"}, c.dungeon);
        // Comes after StartRun, which seeds GameMain::rnd anew.
        Rig({{c.draw}});
        Player()->DeathProc();
        EXPECT_EQ(Shown("CMButton"), c.offered);
        EXPECT_EQ(Shown("CMMessage"), c.offered);
    }
}

} // namespace
