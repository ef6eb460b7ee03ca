/*
 * Follows thrown items and skill shots over small dungeon maps and checks where they end and what
 * they hit, break or leave behind. Each test starts a run, places units or items relative to the
 * player, throws or shoots, and then reads the map, hit points or log. Traits and damage last
 * through a run, so later checks in a test build on earlier ones.
 */
#include "actions/skill_data.h"
#include "play/game_disp.h"
#include "support/dungeon_test.h"
#include "units/buff_data.h"

namespace {

constexpr int kHerb = 0;
constexpr int kPoisonDrug = 109;
constexpr int kBook = 301;
constexpr int kBox = 800;
constexpr int kHardBox = 801;
constexpr int kBombBox = 806;
constexpr int kDagger = 1202;
constexpr int kArmour = 2700;
constexpr int kArrowSkill = 214;

class Flight : public DungeonTest {
protected:
    // Returns the cell on which the flight ended.
    Pos Shoot(int range)
    {
        DungeonObject::CreateFlyingObject(DungeonObject::C_OBJ_DIV_SKILL, Player()->m_clsPos,
                                          SkillData::GetSkillFromMaster(kArrowSkill), Player(),
                                          DungeonObject::m_FlyingImage[0], kWhite, range, 0);
        // Taken before the turn runs, so that the shot's last cell can still be read through this
        // reference once the flight is over.
        const Ref<DungeonObject> shot = GameDisp::m_FlyingObject;
        FinishTurn();
        return shot->m_Pos;
    }

    Ref<ItemData> FullBox(int boxId)
    {
        const Ref<ItemData> box = GiveItem(boxId);
        box->m_arrBox = {ItemData::Create(kHerb, false), ItemData::Create(kBook, false)};
        return box;
    }

    static Vec2 Centre(Handle<Object> chip) { return chip->WorldRect().Centre(); }
};

TEST_F(Flight, AThrownItemLandsAfterFiveCellsWhereADroppedOneWouldLie)
{
    StartRun();
    const Ref<ItemData> herb = GiveItem(kHerb);
    Throw(herb);

    const MapData::CellData& cell = Map()->Cell(Near(5, 0));
    ASSERT_TRUE(cell.m_Item);
    EXPECT_EQ(cell.m_Item->Item(), herb);
    EXPECT_EQ(Map()->m_ItemArray, MapData::Objects{cell.m_Item});
    EXPECT_FALSE(cell.m_FlyingData);
    const Vec2 dropped = Centre(GameDisp::CreateObjectChip(cell.m_Pos, nullptr));
    EXPECT_LT((Centre(cell.m_ItemObject) - dropped).Length(), 0.01f);

    Throw(GiveItem(kHerb));
    EXPECT_TRUE(Map()->Cell(Near(5, -1)).m_Item) << "the cell is taken";
}

TEST_F(Flight, AnItemWithNowhereToLandIsLostAndTheOthersStay)
{
    StartRun({"####", "#@a#", "####"});
    // The room has two cells and both now hold a book, so the herb finds no free one.
    AddItem(At('@'), kBook);
    const Ref<ItemData> lying = AddItem(At('a'), kBook);
    Throw(GiveItem(kHerb));

    EXPECT_TRUE(Logged("薬草は床に落ちて消滅した"));
    ASSERT_EQ(Map()->m_ItemArray.Count(), 2);
    EXPECT_EQ(Map()->m_ItemArray[1]->Item(), lying);
    EXPECT_FALSE(Shown("FlyingChip"));
}

TEST_F(Flight, WhatAHitDoesDependsOnTheItem)
{
    StartRun();
    const Ref<UnitData> target = AddDummy(Near(3, 0));
    const Ref<UnitData> beside = AddDummy(Near(3, 1));

    Throw(GiveItem(kArmour));
    EXPECT_EQ(Hp(target), kSturdyHp - 1);

    const Ref<ItemData> dagger = GiveItem(kDagger);
    dagger->m_clsRealStatus->m_nStr = 100;
    Throw(dagger);
    // The 101 is the armour's 1 from the first throw plus the dagger's 100; the check allows 20
    // either way.
    EXPECT_NEAR(Hp(target), kSturdyHp - 101, 20);

    Throw(FullBox(kBox));
    EXPECT_TRUE(Logged("は敵に当たって消滅した"));

    GiveTrait(Player(), Status::C_TYP_YAKUZAI_SANPU);
    Throw(GiveItem(kPoisonDrug));
    EXPECT_TRUE(target->CheckBuff(BuffData::C_DIV_POISON));
    // With the trait, the drug also reaches the unit next to the one it hit.
    EXPECT_TRUE(beside->CheckBuff(BuffData::C_DIV_POISON));
    EXPECT_TRUE(Map()->m_ItemArray.Empty());
}

TEST_F(Flight, AWallBreaksABoxUnlessItIsHard)
{
    struct Case {
        int box;
        const char* line;
        int itemsLeft;
        int damage;
    };
    // The box flies along the top row and meets the wall after three cells, within its range of
    // five. A plain box leaves its two items, the hard one only itself, and the bomb box nothing
    // but 20 damage to the unit beside its last cell.
    for (const Case& c : {Case{kBox, "は壊れた", 2, 0}, {kHardBox, "", 1, 0}, {kBombBox, "が爆発した", 0, 20}}) {
        SCOPED_TRACE(c.box);
        StartRun({"######", //
                  "#@...#", //
                  "#...a#", //
                  "######"});
        const Ref<UnitData> bystander = AddDummy(At('a'));
        Throw(FullBox(c.box));

        EXPECT_TRUE(Logged(c.line));
        EXPECT_EQ(Map()->m_ItemArray.Count(), c.itemsLeft);
        EXPECT_EQ(Hp(bystander), kSturdyHp - c.damage);
    }
}

TEST_F(Flight, AProjectileStopsAtItsRangeAWallOrTheFirstUnit)
{
    StartRun();
    EXPECT_EQ(Shoot(3), Near(3, 0));
    EXPECT_EQ(Shoot(10), Near(7, 0));
    GiveTrait(Player(), Status::C_TYP_DOUBLE_SHOT);
    EXPECT_EQ(Shoot(3), Near(5, 0));

    // The ally stops the first shot at cell 1. With the trait given below, the same shot passes it
    // and hits the enemy at 3.
    SetHp(AddAlly(Near(1, 0))->m_FriendUnit, kSturdyHp);
    const Ref<UnitData> enemy = AddDummy(Near(3, 0));
    EXPECT_EQ(Shoot(10), Near(1, 0));
    GiveTrait(Player(), Status::C_TYP_SEIMITSU);
    EXPECT_EQ(Shoot(10), Near(3, 0));
    EXPECT_LT(Hp(enemy), kSturdyHp);
    EXPECT_FALSE(Shown("FlyingChip"));
}

TEST_F(Flight, AMissSpendsTheChargedBlow)
{
    StartRun();
    Player()->SetBuff(nullptr, "ためる", BuffData::C_DIV_DOUBLE_DAMAGE, nullptr, 1, 0);
    Shoot(3);
    EXPECT_FALSE(Player()->CheckBuff(BuffData::C_DIV_DOUBLE_DAMAGE));
}

TEST_F(Flight, AProjectilePointsTheWayItFlies)
{
    StartRun();
    for (int direction = 0; direction < 8; ++direction) {
        Face(direction);
        DungeonObject::CreateFlyingObject(DungeonObject::C_OBJ_DIV_SKILL, Player()->m_clsPos,
                                          SkillData::GetSkillFromMaster(kArrowSkill), Player(), nullptr, kWhite, 1, 0);
        // Read before the turn ends, while the chip still exists. The scene's y points up and map
        // rows count down, so y changes sign; rounding turns a diagonal's 0.7 into 1.
        const Vec2 tip = scene::Require("FlyingChip")->ToParent().yAxis;
        EXPECT_EQ(Pos(int(std::round(tip.x)), -int(std::round(tip.y))), Pos::GetVectorPos(direction));
        FinishTurn();
    }
}

} // namespace
