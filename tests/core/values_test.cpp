/*
 * Pins down two value types: grid positions, with their direction codes and neighbour orders, and
 * status blocks, with their field codes and sums. Positions are checked at fixed indices, so a
 * table that returns the same cells in another order fails. The status tests start from Block,
 * which fills HP and stamina and leaves the other fields at their defaults.
 */
#include "core/pos.h"
#include "core/status.h"

#include <gtest/gtest.h>

namespace {

TEST(Pos, DirectionsGoByTheSignsAlone)
{
    struct Case {
        Pos to;
        int direction;
    };
    // Codes 0 to 3 are straight and 4 to 7 diagonal. The cell itself also gives 0, so the result
    // alone does not tell it from a target straight along positive y.
    for (const Case c : {Case{{0, 0}, 0},
                         {{0, 9}, 0},
                         {{5, -1}, 7},
                         {{-3, -3}, 6},
                         {{-1, 0}, 1},
                         {{-2, 7}, 4},
                         {{0, -4}, 3},
                         {{8, 0}, 2},
                         {{1, 1}, 5}})
        EXPECT_EQ(Pos(0, 0).GetDirection(c.to), c.direction) << c.to.pX << "," << c.to.pY;
}

TEST(Pos, NeighboursComeInTheirFixedOrders)
{
    const Pos centre(4, 4);
    EXPECT_EQ(centre.GetAroundPos()[0], Pos(4, 5));
    EXPECT_EQ(centre.GetAroundPos()[3], Pos(4, 3));
    EXPECT_EQ(centre.GetAroundPos()[7], Pos(5, 3));
    // This list opens with the centre and has an order of its own: (4, 3) is at 1 here but at 3 in
    // GetAroundPos.
    const Array<Pos> near = centre.GetAroundPos_Center();
    ASSERT_EQ(near.Count(), 13);
    EXPECT_EQ(near[0], centre);
    EXPECT_EQ(near[1], Pos(4, 3));
    EXPECT_EQ(near[5], Pos(3, 3));
    EXPECT_EQ(near[12], Pos(4, 6));

    List<int> order;
    // Direction 4 is the diagonal (-1, +1); it comes first, then its straight parts 0 and 1.
    for (const auto entry : centre.GetTriPos(4))
        order.Add(entry.key);
    EXPECT_EQ(order, (List<int>{4, 0, 1}));
    EXPECT_EQ(centre.GetTriPos(7)[2], Pos(5, 4));

    EXPECT_EQ(Pos::GetDistance({1, 1}, {2, 2}), 2);
    EXPECT_EQ(Pos::GetDistance(centre, centre), 0);
    EXPECT_FALSE(Pos::GetVectorPos(8) || Pos::GetVectorPos(-1));
    EXPECT_EQ(centre.GetToPos(3, 0), centre);
    EXPECT_EQ(centre.GetToPos(0, 2), Pos(4, 6));
    // The target minus the own position, signs kept: 1 - 4 and 6 - 4.
    EXPECT_EQ(centre.GetToDistance({1, 6}), Pos(-3, 2));
}

Status Block(int hp, int maxHp, int stamina, int maxStamina)
{
    Status block;
    block.m_nNowHp = hp;
    block.m_nMaxHp = maxHp;
    block.m_nNowStamina = stamina;
    block.m_nMaxStamina = maxStamina;
    return block;
}

TEST(Status, TextsSetAndAddByFieldCode)
{
    // A text is a field code, a semicolon and a value. Adding 50 to 90 HP stops at the maximum of
    // 100, while raising the maximum leaves HP at 90. Code 17 changes none of the checked fields,
    // even without a readable value.
    struct Case {
        const char* text;
        bool add;
        int hp, maxHp, stamina;
        std::int64_t exp;
    };
    // From 90 of 100 HP, 100 of 100 stamina and 100 experience.
    for (const Case c : {Case{"0;50", true, 100, 100, 100, 100},
                         {"1;50", true, 90, 150, 100, 100},
                         {"2;10", true, 90, 100, 100, 100},
                         {"4;30", true, 90, 100, 100, 30},
                         {"17;5", false, 90, 100, 100, 100},
                         {"17", false, 90, 100, 100, 100},
                         {"17;x", true, 90, 100, 100, 100},
                         {"15;120", false, 90, 100, 100, 100},
                         {"0;7", false, 7, 100, 100, 100}}) {
        Status block = Block(90, 100, 100, 100);
        block.m_lExp = 100;
        c.add ? block.AddData(c.text) : block.SetData(c.text);
        EXPECT_TRUE(block.m_nNowHp == c.hp && block.m_nMaxHp == c.maxHp) << c.text;
        EXPECT_TRUE(block.m_nNowStamina == c.stamina && block.m_lExp == c.exp) << c.text;
        EXPECT_EQ(block.m_nAtackRate, 100) << c.text;
    }

    Status block = Block(90, 100, 100, 100);
    // Adding by code is not capped, unlike the text "2;10" above, which leaves stamina at 100.
    block.AddData(Status::C_SET_DAT_NSTA, 10);
    EXPECT_EQ(block.m_nNowStamina, 110);
    block.m_lGold = 5'000'000'000;
    // Gold has 64 bits but GetData returns an int, so only the low 32 bits arrive: 705032704.
    EXPECT_EQ(block.GetData(Status::C_SET_DAT_GLD), static_cast<int>(5'000'000'000 & 0xffffffff));
    EXPECT_THROW(block.SetData("8"), std::exception);
}

TEST(Status, BlocksCombineFieldByField)
{
    Status bonus = Block(5, 10, 1, 2);
    bonus.m_nAtackRate = 120;
    bonus.m_nTrapRate = 7;
    bonus.m_nRegene = 9;
    bonus.m_lExp = 50;
    bonus.AddTypeList(12);
    Status sum = Block(1, 1, 1, 1);
    sum.AddData(bonus);
    sum.AddData(bonus);
    EXPECT_TRUE(sum.m_nNowHp == 11 && sum.m_nMaxHp == 21 && sum.m_nMaxStamina == 5);
    // This rate adds only its distance from 100: 100 + 20 + 20. The trap rate adds in full, 7 + 7.
    EXPECT_EQ(sum.m_nAtackRate, 140);
    EXPECT_EQ(sum.m_nTrapRate, 14);
    EXPECT_TRUE(sum.m_nRegene == 1 && sum.m_lExp == 0);
    EXPECT_TRUE(sum.CheckTypeList(12));

    Status grown = Block(7, 7, 100, 100);
    Status half = Block(50, 50, 50, 100);
    // HP grows by a percentage of itself, but stamina divides first: 50 / 100 adds nothing, 100 /
    // 100 doubles the maximum.
    grown.MultipliedData(half);
    EXPECT_TRUE(grown.m_nNowHp == 10 && grown.m_nMaxHp == 10) << "7 + 3.5, cut";
    EXPECT_TRUE(grown.m_nNowStamina == 100 && grown.m_nMaxStamina == 200) << "only whole hundreds count";

    const Ref<Status> copy = sum.Clone();
    EXPECT_TRUE(copy->CheckTypeList(12) && copy->m_nMaxHp == 21 && copy->m_arrBuffer.Empty());
    const Ref<Status> loopBonus = Status::CreateAddData(2);
    EXPECT_TRUE(loopBonus->m_nNowHp == 200 && loopBonus->m_nMaxHp == 200 && loopBonus->m_nLuc == 20);
    EXPECT_TRUE(loopBonus->m_nAtackRate == 100 && loopBonus->m_nRegene == 1);
}

} // namespace
