// Worked numbers of the heals, buffs, makings, gambles and traps of the skill effects.

#include "actions/skill_data.h"
#include "core/dungeon_data.h"
#include "core/equipe_type_data.h"
#include "support/dungeon_test.h"
#include "units/buff_data.h"

namespace {

constexpr int kHerb = 0, kLance = 1300, kTrapTool = ItemData::C_TRAP_TOOL;

class Effects : public DungeonTest {
protected:
    void SetUp() override { StartRun(); }
    static Ref<SkillData> Made(int effect)
    {
        const auto skill = MakeRef<SkillData>();
        skill->m_nSkillIdSkill = 99999;
        skill->m_strName = "試し";
        skill->m_nEffectNo = effect;
        return skill;
    }
    static void Use(const Ref<SkillData>& skill, const Ref<UnitData>& to = nullptr)
    {
        skill->ExecuteSkill(SkillData::C_TMG_SKILL_EXECUTE, Player(), to);
    }
    static std::int64_t& Gold() { return Player()->m_clsBaseStatus->m_lGold; }
};

TEST_F(Effects, HealsGoByMindAndWideHealsReachFurtherWithIt)
{
    SetHp(Player(), 200);
    Player()->m_clsRealStatus->m_nNowHp = 100;
    SetStat(Player(), &Status::m_nMnd, 30);
    const Ref<SkillData> heal = Made(SkillData::C_ECT_HEALING);
    // The skill's mind acts as a percentage of the user's: 30 × 150 / 100 = 45, so 100 health
    // becomes 145, still under the maximum of 200.
    heal->m_clsStatus->m_nMnd = 150;
    Use(heal);
    EXPECT_EQ(Hp(Player()), 145);
    EXPECT_TRUE(Logged("は45回復した"));

    struct Case {
        int mind;
        bool nearHealed, farHealed;
    };
    // The two cases sit on either side of the threshold: at 99 mind only the adjacent ally is
    // healed, at 100 also the one two cells away.
    for (const Case& c : {Case{99, true, false}, Case{100, true, true}}) {
        // Each case needs a fresh floor, or the allies of the first would still stand in the cells
        // used by the second.
        StartRun();
        const Ref<UnitData> near = AddAlly(Near(1, 1))->m_FriendUnit;
        const Ref<UnitData> far = AddAlly(Near(2, 0))->m_FriendUnit;
        const Ref<UnitData> cart = AddAlly(Near(-1, 0))->m_FriendUnit;
        // This ally is made just like the other two, so the new name alone is what makes the heal
        // refuse it.
        cart->m_strName = "荷車";
        const Ref<UnitData> enemy = AddDummy(Near(0, 1));
        // At 1 health any heal shows up as a value above 1, whatever its amount.
        for (const Ref<UnitData>& unit : {near, far, cart, enemy})
            unit->m_clsRealStatus->m_nNowHp = 1;
        SetStat(Player(), &Status::m_nMnd, c.mind);
        const Ref<SkillData> wide = Made(SkillData::C_ECT_WIDE_HEAL);
        wide->m_clsStatus->m_nMnd = 100;
        Use(wide);
        EXPECT_EQ(Hp(near) > 1, c.nearHealed) << c.mind;
        EXPECT_EQ(Hp(far) > 1, c.farHealed) << c.mind;
        EXPECT_EQ(Hp(cart), 1);
        EXPECT_EQ(Hp(enemy), 1);
        EXPECT_TRUE(Logged("荷車は回復できない"));
    }
}

TEST_F(Effects, SelfBuffs)
{
    SetStat(Player(), &Status::m_nInt, 31);
    Use(Made(SkillData::C_ECT_BARRIER_CNT));
    EXPECT_EQ(Player()->GetBuffData(BuffData::C_DIV_BARRIER)->m_nEnd, 2);

    const Ref<SkillData> heart = Made(SkillData::C_ECT_BUFF_ADD);
    heart->m_nBuffId = BuffData::C_DIV_DRAGON_HEART;
    heart->m_nTurnNum = 1;
    Use(heart);
    EXPECT_TRUE(Player()->CheckBuff(BuffData::C_DIV_DRAGON_HEART));
    // The buff is ended by hand before the second use. The refusal therefore comes from the
    // earlier use, not from a buff that is still running.
    Player()->EndBuff(BuffData::C_DIV_DRAGON_HEART);
    Use(heart);
    EXPECT_TRUE(Logged("試しは再使用不可能です"));
    EXPECT_FALSE(Player()->CheckBuff(BuffData::C_DIV_DRAGON_HEART));

    const Ref<SkillData> flight = Made(SkillData::C_ECT_BUFF_ADD);
    flight->m_nBuffId = BuffData::C_DIV_FLY_LONG;
    flight->m_nTurnNum = 10;
    Use(flight);
    EXPECT_TRUE(Player()->CheckBuff(BuffData::C_DIV_FLY_LONG));
    // The same skill works as a switch: used while flying, it ends the flight instead of renewing
    // it.
    Use(flight);
    EXPECT_FALSE(Player()->CheckBuff(BuffData::C_DIV_FLY_LONG));
    EXPECT_TRUE(Logged("は降下した"));
}

TEST_F(Effects, AConjuredWeaponGrowsWithMindAndVanishesAtTheNextFloor)
{
    SetStat(Player(), &Status::m_nMnd, 25);
    const Ref<SkillData> conjure = Made(SkillData::C_ECT_CREATE_WEPON);
    conjure->m_nItemId = kLance;
    Use(conjure);
    ASSERT_EQ(Bag().Count(), 1);
    const Ref<ItemData> lance = Bag()[0];
    // Made without random rolls, this one gives the values to measure the bonus against.
    const Ref<ItemData> plain = ItemData::Create(kLance, false);
    EXPECT_EQ(lance->m_clsBaseStatus->m_nStr, plain->m_clsBaseStatus->m_nStr + 8);
    EXPECT_EQ(lance->m_clsBaseStatus->m_nVit, plain->m_clsBaseStatus->m_nVit + 5);
    // The bonus has to be in the real values as well as the base ones, so the weapon is stronger
    // from the moment it is made.
    EXPECT_EQ(lance->m_clsRealStatus->m_nStr, plain->m_clsRealStatus->m_nStr + 8);
    EXPECT_EQ(lance->m_nHozonFlg, ItemData::C_DELETE_FLOOR);

    const Ref<SkillData> generic = Made(SkillData::C_ECT_CREATE_GENERIC_EXE);
    generic->m_nItemId = kHerb;
    Use(generic);
    Use(generic);
    ASSERT_EQ(Bag().Count(), 3);
    EXPECT_EQ(Bag()[2]->m_strRealName, "薬草(G)");
    EXPECT_EQ(Bag()[2]->m_nHozonFlg, ItemData::C_DELETE_DUNGEON);
    // The mark is added to the created item only. If the master's own name were changed, each
    // later herb would carry it too.
    EXPECT_EQ(ItemData::GetFromMaster(kHerb)->m_strRealName, "薬草");

    // The lance and the two herbs already fill three places, so the next making has to be refused
    // without adding anything.
    GameMain::m_PlayerData->m_BagItemMax = 3;
    Use(generic);
    EXPECT_TRUE(Logged("持ち物がいっぱいなため薬草を作成できませんでした"));
    EXPECT_EQ(Bag().Count(), 3);
}

TEST_F(Effects, TheAllOrNothingBetByLuck)
{
    const Ref<SkillData> bet = Made(SkillData::C_ECT_ALL_BET);
    bet->m_nTurnNum = 5;
    SetHp(Player(), 150);
    SetStat(Player(), &Status::m_nLuc, 0);
    Use(bet);
    EXPECT_TRUE(Logged("成功率：0%"));
    // 1% of 150 is 1.5, which becomes 2.
    EXPECT_EQ(Hp(Player()), 2) << "1% of 150, rounded up";
    EXPECT_EQ(Player()->GetBuffData(BuffData::C_DIV_UPTURN_MLP)->m_clsStatus->m_nStr, -99);
    // At 1 health a lost bet must neither kill the player nor lift the health to the 2 of the case
    // before.
    Player()->m_clsRealStatus->m_nNowHp = 1;
    Use(bet);
    EXPECT_EQ(Hp(Player()), 1);

    // A new run drops the penalty of the lost bets, so the buff found below can only come from the
    // win.
    StartRun();
    SetStat(Player(), &Status::m_nLuc, 496);
    Use(bet);
    EXPECT_TRUE(Logged("全てを賭けたギャンブルに勝利し、強力なバフを手に入れた"));
    EXPECT_EQ(Player()->GetBuffData(BuffData::C_DIV_UPTURN_MLP)->m_strName, "勝利の栄光");
}

TEST_F(Effects, TrapsSpendToolsStackByStack)
{
    // The tools lie in two stacks, of 1 and 3, with a herb between them, so paying 2 has to reach
    // past the first stack.
    GiveItem(kTrapTool)->m_nUseCnt = 1;
    GiveItem(kHerb);
    const Ref<ItemData> second = GiveItem(kTrapTool);
    second->m_nUseCnt = 3;
    const Ref<SkillData> lay = Made(SkillData::C_ECT_CREATE_TRAP);
    lay->m_nItemNum = 2;
    lay->m_nExtraValue = TrapData::C_TRAP_WIND;
    Face(kLeft);
    Use(lay);
    // The first stack pays 1 and disappears, and the second pays the other 1 and keeps 2. The herb
    // moves to the front and the second stack to position 1.
    ASSERT_EQ(Bag().Count(), 2);
    EXPECT_EQ(Bag()[1], second);
    EXPECT_EQ(second->m_nUseCnt, 2);
    const Ref<TrapData> wind = Map()->Cell(Near(-1, 0)).m_Trap->Trap();
    // A wind trap stores the direction in which the player faced when laying it.
    EXPECT_EQ(wind->m_value, kLeft);
    EXPECT_TRUE(wind->m_DispFlg);
    EXPECT_TRUE(wind->m_EnemyHit);

    // The player still faces the cell with the wind trap, so the place is refused, although the 2
    // tools left would be enough.
    Use(lay);
    EXPECT_TRUE(Logged("その場所には設置できない"));
    Face(kUp);
    // The new cell is free, so this refusal is about the tools: 3 are asked for and 2 are left.
    lay->m_nItemNum = 3;
    Use(lay);
    EXPECT_TRUE(Logged("トラップツールが足りません"));

    lay->m_nItemNum = 1;
    lay->m_nExtraValue = TrapData::C_TRAP_FALL;
    // On the last floor a pitfall is refused before anything is paid, so the stack still holds 2
    // and the cell stays empty.
    GameMain::m_AdvInf->m_nNowFloor = GameMain::m_AdvInf->m_NowDungeonData->LastFloor();
    Use(lay);
    EXPECT_TRUE(Logged("この階層では落とし穴を設置することはできない"));
    EXPECT_EQ(second->m_nUseCnt, 2);
    EXPECT_FALSE(Map()->Cell(Near(0, -1)).m_Trap);

    // A trap card needs no tools at all.
    Bag().Clear();
    const Ref<SkillData> card = Made(SkillData::C_ECT_CREATE_TRAP_CARD);
    card->m_nExtraValue = TrapData::C_TRAP_BOMB;
    SetStat(Player(), &Status::m_nDex, 7);
    Use(card);
    // The strength of a bomb trap comes from the dexterity of whoever laid it, 7 here.
    EXPECT_EQ(Map()->Cell(Near(0, -1)).m_Trap->Trap()->m_value, 7);
}

TEST_F(Effects, GoldForAnItemIsHalfItsPrice)
{
    const Ref<SkillData> alchemy = Made(SkillData::C_ECT_KANKIN);
    Gold() = 0;
    alchemy->m_nExtraValue = 15;
    Use(alchemy);
    // Half of 15 is rounded down to 7.
    EXPECT_EQ(Gold(), 7);
    // A price of 1 halves to 0. The gold stays the same, but the gain of 0G is still logged.
    alchemy->m_nExtraValue = 1;
    ClearLog();
    Use(alchemy);
    EXPECT_EQ(Gold(), 7);
    EXPECT_EQ(Log(), "試しにより 0G手に入れた\n");
}

TEST_F(Effects, AppraisalReachesIntoBoxes)
{
    const Ref<ItemData> box = GiveItem(800);
    const Ref<ItemData> inside = ItemData::Create(kHerb, false);
    inside->m_bCheckFlg = false;
    box->m_arrBox.Add(inside);
    Use(Made(SkillData::C_ECT_KANTEI));
    EXPECT_TRUE(inside->m_bCheckFlg);
}

TEST_F(Effects, AGustLandsOnTheFarthestFreeCell)
{
    const Ref<UnitData> target = AddDummy(Near(1, 0));
    // The second dummy stands on the fourth cell, so the third is the last free one before it.
    AddDummy(Near(4, 0));
    const Ref<SkillData> gust = Made(SkillData::C_ECT_WIND_ONE);
    gust->m_nExtraValue = 3;
    Use(gust, target);
    FinishTurn();
    EXPECT_EQ(target->m_clsPos, Near(3, 0)) << "two beyond the cell in front";
}

TEST_F(Effects, BooksHitHarderTheMoreOfThemAreCarried)
{
    const Ref<UnitData> target = AddDummy(Near(1, 0));
    SetStat(Player(), &Status::m_nStr, 10);
    for (int i = 0; i < 3; ++i)
        GiveItem(301);
    Use(Made(SkillData::C_ECT_BOOK_ATACK), target);
    FinishTurn();
    EXPECT_EQ(Hp(target), kSturdyHp - 6) << "ceil(10 × 3 × 0.2)";
}

TEST_F(Effects, ABurstOfPowerOnlyInItsState)
{
    const Ref<UnitData> target = AddDummy(Near(1, 0));
    const Ref<SkillData> burst = Made(SkillData::C_ECT_POWER_BURST);
    Use(burst, target);
    EXPECT_TRUE(Logged("力の解放状態ではないため発動しない"));
    Player()->SetBuff(nullptr, "力の解放", BuffData::C_DIV_UPTURN_ADD, nullptr, 5, BuffData::C_IMG_UP);
    // The first refusal is still in the log and would make the next check fail.
    ClearLog();
    Use(burst, target);
    EXPECT_FALSE(Logged("力の解放状態ではないため発動しない"));
    // The burst uses up the state, which is why the use after this one is refused again.
    EXPECT_FALSE(Player()->CheckBuff(BuffData::C_DIV_UPTURN_ADD));
    Use(burst, target);
    EXPECT_TRUE(Logged("力の解放状態ではないため発動しない"));
    FinishTurn();
}

TEST_F(Effects, ReleasedCursesFlyOffWithATenthMoreStrengthEach)
{
    constexpr int kSword = 1000, kCurse = 24; // the item, and the trait row
    const Ref<ItemData> sword = Equip(kSword);
    for (int curse = 0; curse < 2; ++curse)
        sword->m_arrSlot.Add(EquipeTypeData::GetEquipeTypeFromMaster(kCurse)->CreateEquipeType(sword));
    Player()->SetRealStatus();
    // The status is first recomputed with the two curses in the slots. The strength is set after
    // that, so that the 25 stands when the skill reads it.
    SetStat(Player(), &Status::m_nStr, 25);
    const Ref<SkillData> release = Made(SkillData::C_ECT_RELEASE_CURSE);
    release->m_strFlyingColor = "1;1;1";
    const int stamina = Player()->m_clsRealStatus->m_nNowStamina;
    Use(release);
    // Two curses give a factor of 1.2. In exact numbers 25 × 1.2 is 30, but the nearest
    // single-precision value lies slightly above 1.2, so the product passes 30 and rounds up to
    // 31. Doing the sum in double precision would change the result.
    EXPECT_EQ(release->m_CurseDamage, 31) << "ceil(25 × 1.2), the factor in single precision";
    EXPECT_EQ(Player()->m_clsRealStatus->m_nNowStamina, stamina - 6);
    FinishTurn();
}

} // namespace
