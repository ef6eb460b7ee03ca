// Skill costs, damage formulas, shapes, and effects that a careless step would get wrong.

#include "actions/skill_data.h"
#include "engine/scene/object.h"
#include "play/game_disp.h"
#include "play/hud/effect_object.h"
#include "support/dungeon_test.h"
#include "units/buff_data.h"

namespace {

// Runs single skills on small hand-drawn maps and checks the exact numbers, cells and log lines
// they leave. A test starts a run, places units near the player, builds a skill with Made and
// fires it through Use, or calls one of the formula or movement functions of SkillData directly.
// Some results can be read at once, such as HP after a blast or a flying object. Others, such as a
// slain target leaving the floor, are read only after FinishTurn has played out the turn. The
// player, map and bag are shared state, so StartRun has to come before anything that touches them.
class Skills : public DungeonTest {
protected:
    // A skill of this effect that no data row has to match.
    static Ref<SkillData> Made(int effect)
    {
        const auto skill = MakeRef<SkillData>();
        skill->m_nSkillIdSkill = 99999;
        skill->m_strName = "試し";
        skill->m_nEffectNo = effect;
        skill->m_strFlyingColor = "1;1;1";
        return skill;
    }
    // Starts the effect at its execute timing and returns without ending the turn. That lets a
    // test look at motions and effect objects while they still exist; a test that needs the
    // settled result calls FinishTurn itself.
    static int Use(const Ref<SkillData>& skill, const Ref<UnitData>& from, const Ref<UnitData>& to = nullptr)
    {
        return skill->ExecuteSkill(SkillData::C_TMG_SKILL_EXECUTE, from, to);
    }
    static int Stamina() { return Player()->m_clsRealStatus->m_nNowStamina; }
    // Looks only at the direct children of the unit's chip, so an effect nested deeper is not
    // found. The unit must have a chip, as the handle is used without a check.
    static bool Animates(const Ref<UnitData>& unit)
    {
        const Handle<Object> chip = unit->Chip();
        for (int i = 0; i < chip->ChildCount(); ++i)
            if (chip->Child(i)->Get<EffectObject>())
                return true;
        return false;
    }
};

TEST_F(Skills, StaminaCostFollowsTheRateAndTheTraits)
{
    // A tag of 0 or an item id of 0 stands for a plain skill here. The traits are given on top of
    // the stamina rate, in percent.
    struct Case {
        int stamina, rate, tag, effect, itemId;
        List<int> traits;
        int cost;
    };
    // The odd costs pin the rounding and its order. One trait turns 7 into 3 and both turn it into
    // 6, which fits halving down to 3 and then doubling; doubling first would give 7. At 90%, 5
    // becomes 4.5 and is rounded up to 5, and the arrow trait then brings that to 2. Some rows
    // carry a trait or a tag without its partner, to show that neither changes the cost alone.
    const List<Case> cases{
        {7, 100, 0, SkillData::C_ECT_CALL_DOLL, 0, {Status::C_TYP_MAGIC_LINE, Status::C_TYP_MAHOU_ITO}, 6},
        {7, 100, 0, SkillData::C_ECT_CALL_DOLL, 0, {Status::C_TYP_MAGIC_LINE}, 3},
        {10, 100, 105, 0, 0, {Status::C_TYP_BOOST_SPELL}, 15},
        {10, 100, 105, 0, 0, {}, 10},
        {10, 100, 0, 0, 0, {Status::C_TYP_BOOST_SPELL}, 10},
        {5, 90, 0, 0, 0, {}, 5},
        {5, 90, 0, 0, ItemData::C_ARROW, {Status::C_TYP_DIANA}, 2},
        {5, 100, 0, 0, ItemData::C_BULLET, {Status::C_TYP_QUICK_RELOAD}, 10},
        {4, 100, 0, SkillData::C_ECT_COPY_ITEM, 0, {Status::C_TYP_QUICK_WRITE}, 8},
    };
    for (const Case& c : cases) {
        // A new run for each row keeps traits from piling up: the fourth row expects a plain 10
        // right after the third gave the spell trait.
        StartRun();
        SetStat(Player(), &Status::m_nStaminaRate, c.rate);
        for (int trait : c.traits)
            GiveTrait(Player(), trait);
        const Ref<SkillData> skill = Made(c.effect);
        skill->m_nStamina = c.stamina;
        skill->m_nSkillTag = c.tag;
        skill->m_nItemId = c.itemId;
        EXPECT_EQ(skill->GetUseStamina(Player()), c.cost) << c.stamina << " at " << c.rate << "%, effect " << c.effect;
    }
}

TEST_F(Skills, ACostThatCannotBePaidIsRefusedWithoutSpendingAnything)
{
    StartRun();
    const Ref<SkillData> skill = Made(SkillData::C_ECT_EFFECT);
    skill->m_nStamina = 6;
    Player()->m_clsRealStatus->m_nNowStamina = 5;
    EXPECT_FALSE(skill->PayCost(Player()));
    EXPECT_TRUE(Logged("スタミナが足りないため発動しない"));
    EXPECT_EQ(Stamina(), 5);

    // With stamina now ample, only the HP part of the cost can cause the refusal.
    Player()->m_clsRealStatus->m_nNowStamina = 100;
    skill->m_nHP = 20;
    SetHp(Player(), 20);
    EXPECT_FALSE(skill->PayCost(Player())) << "an HP cost may never take the unit to 0";
    EXPECT_TRUE(Logged("HPが足りないため発動しない"));
    EXPECT_EQ(Hp(Player()), 20);

    Player()->m_clsRealStatus->m_nNowHp = 21;
    EXPECT_TRUE(skill->PayCost(Player()));
    EXPECT_EQ(Hp(Player()), 1);
    // 100 less a single cost of 6. If the call refused for lack of HP had already taken its
    // stamina, this would read 88.
    EXPECT_EQ(Stamina(), 94);
}

TEST_F(Skills, DamageAndHealFormulas)
{
    StartRun();
    const Ref<UnitData> target = AddDummy(Near(1, 0));
    const Ref<SkillData> skill = Made(SkillData::C_ECT_ATTACK);
    SetStat(Player(), &Status::m_nStr, 10);
    SetStat(target, &Status::m_nVit, 4);
    // 10 - 4 gives 6, and taking the Vit of 4 off once more gives 2.
    EXPECT_EQ(skill->GetPhysicNormalDamage(Player(), target), 2) << "ceil(6), and the Vit again";
    // 3 - 4 would be -1, which is raised to 1. Magic damage differs: its lower limit is 0.
    EXPECT_EQ(SkillData::PhysicsDamageCommonCulc(3, Player(), target), 1) << "at least 1";
    EXPECT_EQ(SkillData::MagicDamageCommonCulc(-5, Player(), target), 0);

    SetStat(target, &Status::m_nMnd, 30);
    SetStat(Player(), &Status::m_nMagicRate, 150);
    EXPECT_EQ(SkillData::MagicDamageCommonCulc(20, Player(), target), 20) << "ceil(30) - 30 / 3";
    // 5 at 150% is 7.5, rounded up to 8; taking off 30 / 3 = 10 gives -2, which is held at 0.
    EXPECT_EQ(SkillData::MagicDamageCommonCulc(5, Player(), target), 0) << "never below 0";

    // A heal of 0 stays 0, yet a negative one is raised to 1. The trait then lifts that 1 to 2 and
    // 10 to 13, so its bonus is rounded up.
    EXPECT_EQ(SkillData::MagicHealCommonCulc(-5, Player(), Player()), 1);
    EXPECT_EQ(SkillData::MagicHealCommonCulc(0, Player(), Player()), 0);
    GiveTrait(Player(), Status::C_TYP_SHIRO_TISHIKI);
    EXPECT_EQ(SkillData::MagicHealCommonCulc(-5, Player(), Player()), 2);
    EXPECT_EQ(SkillData::MagicHealCommonCulc(10, Player(), Player()), 13);
}

TEST_F(Skills, ALongShotCountsFromFiveCells)
{
    StartRun();
    const Ref<UnitData> near = AddDummy(Near(4, 0));
    // Distance is the sum of both axes: 3 across and 2 down make 5 cells, while the other target
    // is 4 away in a straight line. Counting only the longer axis would make this one the nearer.
    const Ref<UnitData> far = AddDummy(Near(3, 2));
    EXPECT_EQ(SkillData::ArrowBulletPublicCulc(Player(), near, 10), 10);
    GiveTrait(Player(), Status::C_TYP_LONG_SHOT);
    EXPECT_EQ(SkillData::ArrowBulletPublicCulc(Player(), near, 10), 10);
    EXPECT_EQ(SkillData::ArrowBulletPublicCulc(Player(), far, 10), 15);
}

TEST_F(Skills, BulletsComeOffTheFirstStacksInTurn)
{
    StartRun();
    GiveItem(ItemData::C_BULLET)->m_nUseCnt = 2;
    GiveItem(ItemData::C_BULLET)->m_nUseCnt = 5;
    // The 3 bullets use up the stack of 2, which then leaves the bag, and take 1 from the stack of
    // 5, leaving 4.
    EXPECT_EQ(SkillData::BulletUse(Player(), 3, ItemData::C_BULLET), 0);
    ASSERT_EQ(Bag().Count(), 1);
    EXPECT_EQ(Bag()[0]->m_nUseCnt, 4);
}

// Mines and big blasts take half of the current HP and ignore the damage given: 9 loses 4 and
// keeps 5, and 1 loses nothing, so a mine does not kill here. The other two kinds subtract the
// damage as it is, and HP may end below 0, as 15 - 20 = -5 shows.
TEST_F(Skills, ExplosionsByKind)
{
    struct Case {
        int kind, damage, hp, left;
    };
    for (const Case& c : {Case{SkillData::C_EXPLODE_MINE, 0, 1, 1}, Case{SkillData::C_EXPLODE_MINE, 0, 9, 5},
                          Case{SkillData::C_EXPLODE_BIG, 0, 10, 5}, Case{SkillData::C_EXPLODE_DRUG, 20, 15, -5},
                          Case{SkillData::C_EXPLODE_OTHER, 3, 15, 12}}) {
        StartRun();
        // The victim and the item stand on opposite corners around the player, so the test also
        // shows that diagonal cells are inside the blast.
        const Ref<UnitData> victim = AddDummy(Near(1, 1), c.hp);
        AddItem(Near(-1, -1), 0);
        SkillData::ExprodProc(Player()->m_clsPos, c.kind, 1, 0 + c.damage);
        EXPECT_EQ(Hp(victim), c.left) << "kind " << c.kind << " on " << c.hp;
        // Read without ending the turn: a unit killed by an explosion gives up its cell at once.
        EXPECT_EQ(Map()->GetCellUnitData(Near(1, 1)) != nullptr, c.left > 0);
        EXPECT_TRUE(Map()->m_ItemArray.Empty()) << "an item burns whatever the damage";
        EXPECT_TRUE(Logged("は燃え尽き灰になった"));
    }
}

TEST_F(Skills, AShotgunSpreadsOverThreeRows)
{
    StartRun();
    Face(kUp);
    const Pos p = Player()->m_clsPos;
    const List<Pos> cone = SkillData::GetShotgunPos(Player());
    // Up is negative y. The rows are 1, 3 and 5 cells wide, 9 in all, listed from the nearest row
    // outwards with the middle cell first, then left before right.
    const List<Pos> expected{p.Add(0, -1),  p.Add(0, -2), p.Add(-1, -2), p.Add(1, -2), p.Add(0, -3),
                             p.Add(-1, -3), p.Add(1, -3), p.Add(-2, -3), p.Add(2, -3)};
    EXPECT_EQ(cone, expected);
}

// A unit that dies in the middle of an effect is passed over by what follows.
TEST_F(Skills, AUnitThatDiesInTheMiddleOfAnEffectIsLeftAlone)
{
    StartRun();
    SetHp(Player(), 500);
    const Ref<UnitData> bomber = AddDummy(Near(1, 0), 10);
    const Ref<SkillData> blast = Made(SkillData::C_ECT_EXPLOD);
    blast->m_nExtraValue = 50;
    blast->m_nEffectAdd = 1;
    Use(blast, bomber);
    EXPECT_FALSE(bomber->IsOnFloor()) << "its own blast killed it";

    // Stands in the cell that the bomber has just left. With 1 HP it cannot outlive the first hit,
    // so any later part of the effect meets a unit that is already dead.
    const Ref<UnitData> dusted = AddDummy(Near(1, 0), 1);
    dusted->SetBuff(nullptr, "小麦粉投げ", BuffData::C_DIV_CONFUSE, nullptr, 5, BuffData::C_IMG_CONFUSE);
    const Ref<SkillData> pillar = Made(SkillData::C_ECT_FLAME_PILAR);
    pillar->m_clsStatus->m_nInt = 100;
    SetStat(Player(), &Status::m_nInt, 50);
    Use(pillar, Player());
    EXPECT_TRUE(Logged("粉塵爆発が発生した！"));
    // Unlike the bomber, this target is checked only after the turn has played out.
    FinishTurn();
    EXPECT_FALSE(dusted->IsOnFloor());
}

TEST_F(Skills, WhatTrapsDoWithoutATargetShowsOnThePlayer)
{
    for (int effect : {SkillData::C_ECT_EQP_DROP, SkillData::C_ECT_BAG_DROP}) {
        StartRun();
        const Ref<SkillData> trap = Made(effect);
        trap->m_nEffectAdd = 1;
        trap->m_nEffectFrame = 4;
        trap->m_nItemNum = 1;
        // No target is passed, so the effect has only its user to show itself on. The animation is
        // looked for before the turn ends, while it is still attached to the chip.
        Use(trap, Player());
        EXPECT_TRUE(Animates(Player())) << effect;
    }
}

TEST_F(Skills, WindAndThrowsFindNoCellOffTheGrid)
{
    // The map has no wall on its right side, so the cell beyond the marked one does not exist at
    // all. The wind has to cope with a missing cell, not a blocked one.
    StartRun({"#....", //
              "#..@a", //
              "#...."});
    const Ref<UnitData> thrown = AddDummy(At('a'));
    const Ref<SkillData> wind = Made(SkillData::C_ECT_WIND_TRAP);
    wind->m_nExtraValue = UnitData::C_DIR_RIGHT;
    Use(wind, thrown);
    EXPECT_EQ(thrown->m_clsPos, At('a'));

    // With its back to the edge, the thrower has nowhere to put the target, but the blow still lands.
    StartRun({"@a...", //
              "....."});
    const Ref<UnitData> target = AddDummy(At('a'), 1);
    Use(Made(SkillData::C_ECT_SEOINAGE), Player(), target);
    EXPECT_EQ(Map()->GetCellUnitData(At('@')), Player());
    // Must be read before FinishTurn: the slain target is still on the floor here, held in its
    // damage motion, and is gone only once the turn has ended.
    EXPECT_EQ(target->m_MotionDiv, UnitData::C_MTN_DAMAGE) << "a slain target must not act";
    FinishTurn();
    EXPECT_FALSE(target->IsOnFloor());
}

TEST_F(Skills, AHeldUnitIsCrushedRatherThanBlownAside)
{
    StartRun({"#########", //
              "#.......#", //
              "#@a.....#", //
              "#.......#", //
              "#########"});
    const Ref<UnitData> stunned = AddDummy(At('a'));
    stunned->SetBuff(nullptr, "気絶", BuffData::C_DIV_STUN, nullptr, 5, BuffData::C_IMG_STUN);
    const Ref<SkillData> dash = Made(SkillData::C_ECT_SHELD_DASH);
    // The cell below the target is open floor, so the empty path comes from the stun and not from
    // an obstacle.
    EXPECT_TRUE(dash->SkillMove(stunned, kDown, 5, false, true, true).Empty()) << "a stun refuses the push";
    Use(dash, Player());
    FinishTurn();
    EXPECT_EQ(Player()->m_clsPos, At('@'));
    EXPECT_EQ(stunned->m_clsPos, At('a'));
    EXPECT_TRUE(Logged("はつぶされた"));
}

TEST_F(Skills, AFormChangeRenamesTheButtonOfAHiddenPanel)
{
    StartRun();
    // The player's skill list and the panel are filled separately, and both must hold the same id
    // for the form change to be checked on each.
    Player()->m_arrSkillNo = {10018};
    GameMain::CreateSkillPanel(GameMain::m_DSkillPanel, {10018});
    Wait();
    GameMain::m_DSkillPanel->SetActive(false);
    SkillData::FormChangeSkillChange(Player(), BuffData::C_FORM_MAGIUS);
    EXPECT_EQ(Player()->m_arrSkillNo, List<int>{40050});
    // The button's object name carries the skill id, so finding it by the new name proves that the
    // rename reached a panel that is switched off.
    EXPECT_TRUE(GameMain::m_DSkillPanel->Find("DungeonSkillButton_40050"));
    SkillData::FormChangeSkillChange(Player(), BuffData::C_FORM_NORMAL);
    EXPECT_EQ(Player()->m_arrSkillNo, List<int>{10018});
    EXPECT_TRUE(GameMain::m_DSkillPanel->Find("DungeonSkillButton_10018"));
}

TEST_F(Skills, ACapturedThiefDropsWhatItStole)
{
    StartRun();
    SetStat(Player(), &Status::m_nLuc, 200);
    const Ref<UnitData> thief = AddDummy(Near(1, 0), 1);
    // The only thing in the bag, so the theft has a single choice and an empty bag proves that it
    // succeeded.
    const Ref<ItemData> herb = GiveItem(0);
    Use(Made(SkillData::C_ECT_STEAL), thief, Player());
    EXPECT_TRUE(Bag().Empty());

    Use(Made(SkillData::C_ECT_CAPTURE), Player(), thief);
    FinishTurn();
    EXPECT_EQ(GameMain::m_PlayerData->m_FriendArray.Count(), 1);
    // Items are compared by id and not by identity, so a copy of the herb would pass as well.
    List<int> lying;
    for (const Ref<DungeonObject>& object : Map()->m_ItemArray)
        lying.Add(object->Item()->m_nItemId);
    EXPECT_TRUE(lying.Contains(herb->m_nItemId)) << "the stolen herb";
    EXPECT_EQ(lying.Count(), 2) << "and the new pet's ball";
}

TEST_F(Skills, LinkingAgainListsNobodyTwice)
{
    StartRun();
    const Ref<FriendData> pet = AddAlly(Near(-1, 0));
    pet->m_ExpAddFlg = 1;
    const Ref<SkillData> link = Made(SkillData::C_ECT_SOUL_PROMISE);
    link->m_nBuffId = BuffData::C_DIV_PET_CONNECT;
    Use(link, Player());
    // Leaves the link one-sided: the pet still lists the player while the player no longer has the
    // buff. The second use must not add the player to that list again.
    Player()->m_clsRealStatus->m_arrBuffer.Clear(); // the master's end ran out first
    Use(link, Player());
    EXPECT_EQ(pet->m_FriendUnit->GetBuffData(BuffData::C_DIV_PET_CONNECT)->m_ConnectUnitArray.Count(), 1);

    const Ref<FriendData> second = AddAlly(Near(0, -1));
    second->m_ExpAddFlg = 1;
    // This pet gets its link from a bare SetBuff instead of the skill, and the recalls must still
    // leave no ally on the map.
    second->m_FriendUnit->SetBuff(Player(), "試し", BuffData::C_DIV_PET_CONNECT, nullptr, 1, 7);
    const Ref<SkillData> recall = Made(SkillData::C_ECT_RETURN);
    Use(recall, Player());
    Use(recall, Player());
    EXPECT_TRUE(Map()->m_FriendArray.Empty());
    FinishTurn();
}

TEST_F(Skills, ThrownGoldIsAtLeastAHundred)
{
    StartRun();
    SetStat(Player(), &Status::m_nLuc, 0);
    Player()->m_clsBaseStatus->m_lGold = 150;
    const Ref<SkillData> throwing = Made(SkillData::C_ECT_ZENINAGE);
    Use(throwing, Player());
    // With 150 gold the throw takes the minimum of 100 and leaves 50. That is less than the
    // minimum, so the second throw is turned down with a message.
    EXPECT_EQ(throwing->m_Money, 100);
    EXPECT_EQ(Player()->m_clsBaseStatus->m_lGold, 50);
    Use(throwing, Player());
    EXPECT_TRUE(Logged("これ以上は勘弁してください・・・"));
    FinishTurn();
}

TEST_F(Skills, TheGatlingFiresTheStackItEmptied)
{
    StartRun();
    GiveItem(ItemData::C_BULLET)->m_nUseCnt = 4;
    const Ref<SkillData> gatling = Made(SkillData::C_ECT_GATLING);
    gatling->m_nItemId = ItemData::C_BULLET;
    Use(gatling, Player());
    // The count has to be kept on the skill, because the stack it came from is already gone from
    // the bag. The shot in flight is also read before FinishTurn plays it out.
    EXPECT_EQ(gatling->m_BulletNum, 4);
    EXPECT_TRUE(Bag().Empty());
    ASSERT_TRUE(GameDisp::m_FlyingObject);
    EXPECT_EQ(GameDisp::m_FlyingObject->m_Range, 3);
    FinishTurn();
}

} // namespace

namespace {

TEST_F(Skills, PushesStopAtWallsAndUnits)
{
    StartRun({"#####", //
              "@..a#", //
              "#####"});
    const Ref<SkillData> skill = Made(SkillData::C_ECT_ESCAPE);
    // The marked cell is empty in this map, as no unit is placed on it. Of the 5 steps asked for,
    // only the 3 open cells before the wall are returned.
    EXPECT_EQ(skill->SkillMove(Player(), kRight, 5, false, false, false).Count(), 3) << "up to the wall";
    FinishTurn();
    StartRun({"#######", //
              "@.a...#", //
              "#######"});
    AddDummy(At('a'));
    EXPECT_EQ(skill->SkillMove(Player(), kRight, 5, false, true, false).Count(), 1) << "up to the unit";
    FinishTurn();
    EXPECT_EQ(Player()->m_clsPos, At('@').Add(1, 0));
}

TEST_F(Skills, ADashingSlashCutsThroughToTheFarthestOpenCell)
{
    StartRun({"#######", //
              "@ab.c.#", //
              "#######"});
    const Ref<UnitData> first = AddDummy(At('a'));
    const Ref<UnitData> second = AddDummy(At('b'));
    const Ref<UnitData> last = AddDummy(At('c'));
    const Ref<SkillData> slash = Made(SkillData::C_ECT_SLASH);
    slash->m_clsStatus->m_nAtackRate = 100;
    SetStat(Player(), &Status::m_nStr, 50);
    // The range of 4 reaches the cell of the last unit, which is taken, so the slash lands one
    // cell before it. It passes through the first two units and wounds them; the last one lies
    // beyond the landing cell and keeps its HP.
    EXPECT_EQ(slash->SkillSlash(Player(), kRight, 4, 0, false), List<Pos>{At('b').Add(1, 0)});
    FinishTurn();
    EXPECT_EQ(Player()->m_clsPos, At('b').Add(1, 0));
    EXPECT_LT(Hp(first), kSturdyHp);
    EXPECT_LT(Hp(second), kSturdyHp);
    EXPECT_EQ(Hp(last), kSturdyHp);

    // Open cells lie behind the wall and within range, so only the wall can hold the slash to the
    // first cell. Units are cut through, walls are not.
    StartRun({"@.#..", //
              "#####"});
    EXPECT_EQ(slash->SkillSlash(Player(), kRight, 4, 0, false), List<Pos>{At('@').Add(1, 0)}) << "not past the wall";
}

} // namespace
