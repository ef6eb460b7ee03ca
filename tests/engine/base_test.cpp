/*
 * Checks what the base library promises its callers: random numbers that repeat exactly,
 * references and containers that throw on misuse, and strict parsing, encoding and time
 * formatting. The first random test compares whole generators, so it notices when a call uses up
 * more or fewer numbers than before.
 */
#include "engine/base/clock.h"
#include "engine/base/numbers.h"
#include "engine/base/ordered_map.h"
#include "engine/base/random.h"
#include "engine/base/ref.h"
#include "engine/base/strings.h"

#include <climits>
#include <gtest/gtest.h>

TEST(Random, EveryDrawTakesExactlyOneNumber)
{
    Random wide(7), narrow(7);
    wide.Next(INT_MIN, INT_MAX);
    // A range with one possible value must still use up a number, or the two generators would
    // drift apart here.
    EXPECT_EQ(narrow.Next(5, 5), 5);
    EXPECT_EQ(wide, narrow);
    EXPECT_NE(wide, Random(7));
    EXPECT_THROW(wide.Next(2, 1), std::invalid_argument);
}

// A checkpoint rebuilds its floor from the seed alone, so the numbers may not change with the compiler or
// the library.
TEST(Random, GivesTheSameNumbersEverywhere)
{
    Random random(-123456789);
    List<int> draws;
    for (int i = 0; i < 8; ++i)
        draws.Add(random.Next(0, 100));
    EXPECT_EQ(draws, (List<int>{40, 74, 51, 73, 2, 46, 65, 65}));
    EXPECT_EQ(random.Next(INT_MIN, INT_MAX), 1828058714);
}

TEST(Random, FirstDrawsOfNeighbouringSeedsAreEven)
{
    Array<int> counts(10);
    // The upper bound is excluded, so -5 to 4 becomes bucket 0 to 9, each expecting a tenth of the
    // seeds.
    for (int seed = 0; seed < 10000; ++seed)
        ++counts[Random(seed).Next(-5, 5) + 5];
    for (const int count : counts)
        EXPECT_NEAR(count, 1000, 120);
}

TEST(Checked, EmptyReferencesAndBadIndicesThrow)
{
    EXPECT_ANY_THROW(*Ref<int>());
    // The only strong reference dies with this statement, so Lock has nothing left to return.
    const Weak<int> orphan = MakeRef<int>(1);
    EXPECT_ANY_THROW(*orphan.Lock());
    List<int> list{1};
    EXPECT_ANY_THROW(list[1]);
    EXPECT_ANY_THROW(list.RemoveAt(-1));
    OrderedMap<int> map;
    map.Add(3, 0);
    EXPECT_ANY_THROW(map.Add(3, 0));
    EXPECT_ANY_THROW(map[4]);
}

TEST(List, MayChangeWhileItIsWalked)
{
    List<int> list{1, 2, 3}, seen;
    // The walk has to follow the list as it is now: after 1 it grows, the first 9 is met at index
    // 3, and clearing it there ends the loop.
    for (const int item : list) {
        seen.Add(item);
        if (item == 1)
            list.Resize(100, 9);
        if (item == 9)
            list.Clear();
    }
    EXPECT_EQ(seen, (List<int>{1, 2, 3, 9}));
}

TEST(Numbers, AreParsedStrictlyAndSaturate)
{
    EXPECT_EQ(TryParseInt(" +12 "), 12);
    for (const char* bad : {"", "1.5", "12a", "+-1", "2147483648"})
        EXPECT_FALSE(TryParseInt(bad)) << bad;
    EXPECT_EQ(CeilToInt(-1.5), -1);
    EXPECT_EQ(CeilToInt(1e30), INT_MAX);
}

TEST(Strings, EncodeAndDecode)
{
    EXPECT_EQ(PercentEncode("a&b=灯 #"), "a%26b%3D%E7%81%AF%20%23");
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("aé灯𠮷")), "aé灯𠮷");
    // The cut-off three-byte sequence becomes one replacement character, and the z after it
    // survives.
    EXPECT_EQ(DecodeUtf8("\xe7\x81z"), U"\ufffdz");
    EXPECT_EQ(Split("a;;", ';'), (List<std::string>{"a", "", ""}));
    // 90061 seconds are one day, one hour, one minute and one second.
    EXPECT_EQ(Clock::Format(Clock::kUnixEpoch + 90061 * Clock::kTicksPerSecond, "%Y%m%d%H%M%S"), "19700102010101");
}
