/*
 * Checks the archive that saves object graphs as binary records and loads them back. Each test
 * struct lists its members in one Fields template that serves both directions. Two tests spell out
 * the expected bytes with the Int, Text and Header helpers and compare them with what Save
 * returns. The others feed saved, shortened, altered or hand-made bytes to the reader and want
 * either the same graph back or a FormatError. FullSack supplies the graph for the round trip and
 * for the cut and garbled files.
 */
#include "engine/serial/archive.h"

#include "engine/base/random.h"

#include <gtest/gtest.h>

using namespace std::string_literals;
using serial::FormatError;

namespace {

struct Spot {
    static constexpr const char* kRecordName = "Spot";
    template <class Archive> void Fields(Archive& a) { a("x", x); }

    int x = 0;
};

struct Route {
    static constexpr const char* kRecordName = "Route";
    // The order of these calls is the order of the members in the file, and their names are stored
    // too, so moving or renaming one changes the saved bytes.
    template <class Archive> void Fields(Archive& a)
    {
        a("name", name);
        a("from", from);
        a("to", to);
    }

    std::string name;
    Ref<Spot> from;
    Ref<Spot> to;
};

struct Sack;

struct Coin {
    static constexpr const char* kRecordName = "Coin";
    template <class Archive> void Fields(Archive& a) { a("sack", sack); }

    Weak<Sack> sack;
};

struct Sack {
    static constexpr const char* kRecordName = "Sack";
    template <class Archive> void Fields(Archive& a)
    {
        a("gold", gold);
        a("weight", weight);
        a("label", label);
        a("spot", spot);
        a("ids", ids);
        a("missing", missing);
        a("empty", empty);
        a("flags", flags);
        a("names", names);
        a("byId", byId);
        a("lucky", lucky);
        a.TypedList("coins", coins);
    }

    std::int64_t gold = 0;
    float weight = 0;
    std::string label;
    std::optional<Spot> spot;
    List<int> ids;
    Ref<List<int>> missing;
    Ref<List<int>> empty;
    Array<Array<bool>> flags;
    Array<std::optional<std::string>> names;
    OrderedMap<Ref<Coin>> byId;
    Ref<Coin> lucky;
    List<Ref<Coin>> coins;
};

struct Box {
    static constexpr const char* kRecordName = "Box";
    template <class Archive> void Fields(Archive& a) { a("inside", inside); }

    List<Ref<Box>> inside;
};

Ref<Sack> FullSack()
{
    const auto sack = MakeRef<Sack>();
    sack->gold = -5'000'000'000;
    sack->weight = -0.35f;
    // 200 letters and two characters of three UTF-8 bytes each make 206 bytes, more than the 127
    // that a single length byte can express.
    sack->label = std::string(200, 'x') + "灯火";
    sack->spot = Spot{-7};
    sack->ids = {3, -1, 3};
    sack->empty = MakeRef<List<int>>();
    sack->flags = {{true, false}, {}};
    sack->names = {"", std::nullopt, "剣"};
    sack->coins = {MakeRef<Coin>(), nullptr, MakeRef<Coin>()};
    // Closes a cycle from the root through its first coin back to the root; the third coin's
    // reference stays null.
    sack->coins[0]->sack = sack;
    // Key 9 goes in before key 2, so a map that came back sorted by key would begin with 2.
    sack->byId.Add(9, sack->coins[2]);
    sack->byId.Add(2, sack->coins[0]);
    sack->lucky = sack->coins[2];
    return sack;
}

std::string Int(int number)
{
    // Lowest byte first: Int(8) gives 08 00 00 00. The braces build the string from four
    // characters, so zero bytes count as content and the length is four for any number.
    return {char(number), char(number >> 8), char(number >> 16), char(number >> 24)};
}

std::string Header()
{
    // The s suffix keeps the leading zero byte; a plain literal would end at it and add nothing.
    return "\0"s + Int(1) + Int(-1) + Int(1) + Int(0);
}

const std::string kEnd = "\x0b";

// Written out by hand from the format's description.
TEST(Serial, WritesThePublishedLayout)
{
    // Ids are part of the expected bytes: the root is 1, its name 2 and the spots 3 and 5. The
    // second spot's record holds its own id 5, then 3 for the object whose class it shares, then
    // -2.
    Route route{"ab", MakeRef<Spot>(Spot{7}), MakeRef<Spot>(Spot{-2})};
    const std::string library = Int(8);
    const std::string expected = Header() + "\x0c" + library + "\3Lib" +
                                 // The root and its class: a string and two records of the library's.
                                 "\5" + Int(1) + "\5Route" + Int(3) + "\4name\4from\2to" + "\1\4\4" + "\4Spot" +
                                 library + "\4Spot" + library + library + "\6" + Int(2) + "\2ab" + "\x09" + Int(3) +
                                 "\x09" + Int(5) +
                                 // The first record of a class describes it, and the second refers to the first.
                                 "\5" + Int(3) + "\4Spot" + Int(1) + "\1x" + "\0\x08"s + library + Int(7) + "\1" +
                                 Int(5) + Int(3) + Int(-2) + kEnd;
    EXPECT_EQ(serial::Save(route, "Lib"), expected);
}

struct Bag {
    static constexpr const char* kRecordName = "Bag";
    template <class Archive> void Fields(Archive& a)
    {
        a("ids", ids);
        a("flags", flags);
    }

    List<int> ids;
    OrderedMap<bool> flags;
};

// A text with its length before it; all of these are shorter than 128 bytes.
std::string Text(std::string_view text)
{
    // One byte is enough for a length only below 128, since the top bit announces a further length
    // byte.
    return char(text.size()) + std::string(text);
}

// The containers take the shapes that the class library gives them: a list holds its items in an array
// of objects, a dictionary its pairs, which have no identity of their own and stand where they are used.
TEST(Serial, WritesListsAndDictionariesInTheirLibraryShapes)
{
    const std::string list = "System.Collections.ArrayList";
    const std::string generic = "System.Collections.Generic.";
    const std::string dictionary = generic + "Dictionary`2[[System.Int32],[System.Boolean]]";
    const std::string comparer = generic + "GenericEqualityComparer`1[[System.Int32]]";
    const std::string pair = generic + "KeyValuePair`2[[System.Int32],[System.Boolean]]";
    const std::string library = Int(10);
    // The list has id 3 and its items array 2; the dictionary has 8, its comparer 5 and its array
    // of pairs 7. Owners refer to these by number, and the objects follow later. The pair stored
    // in place bears a negative id, -4.
    const std::string expected = Header() + "\x0c" + library + Text("Lib") +
                                 // The root refers to its two containers.
                                 "\5" + Int(1) + Text("Bag") + Int(2) + Text("ids") + Text("flags") + "\3\3" +
                                 Text(list) + Text(dictionary) + library + "\x09" + Int(3) + "\x09" + Int(8) +
                                 // The list: its items, its size and its version.
                                 "\4" + Int(3) + Text(list) + Int(3) + Text("_items") + Text("_size") +
                                 Text("_version") + "\5\0\0\x08\x08"s + "\x09" + Int(2) + Int(1) + Int(1) +
                                 // The dictionary: version, comparer, size and pairs.
                                 "\4" + Int(8) + Text(dictionary) + Int(4) + Text("Version") + Text("Comparer") +
                                 Text("HashSize") + Text("KeyValuePairs") + "\0\3\0\3\x08"s + Text(comparer) + "\x08" +
                                 Text(pair + "[]") + Int(1) + "\x09" + Int(5) + Int(1) + "\x09" + Int(7) +
                                 // The list's items, each number with its kind.
                                 "\x10" + Int(2) + Int(1) + "\x08\x08" + Int(7) +
                                 // The comparer has no members.
                                 "\4" + Int(5) + Text(comparer) + Int(0) +
                                 // The pairs, the first of them in place.
                                 "\7" + Int(7) + "\0"s + Int(1) + Int(1) + "\3" + Text(pair) + "\4" + Int(-4) +
                                 Text(pair) + Int(2) + Text("key") + Text("value") + "\0\0\x08\x01"s + Int(3) + "\1" +
                                 kEnd;

    Bag bag{{7}, {}};
    bag.flags.Add(3, true);
    EXPECT_EQ(serial::Save(bag, "Lib"), expected);
}

TEST(Serial, KeepsValuesSharingCyclesAndNulls)
{
    const Ref<Sack> original = FullSack();
    const Ref<Sack> sack = serial::Load<Sack>(serial::Save(*original, "Lib"));

    EXPECT_EQ(sack->gold, -5'000'000'000);
    EXPECT_EQ(sack->weight, -0.35f);
    EXPECT_EQ(sack->label, original->label);
    EXPECT_EQ(sack->spot.value().x, -7);
    EXPECT_TRUE(sack->ids == original->ids && sack->flags == original->flags && sack->names == original->names);
    EXPECT_FALSE(sack->missing);
    EXPECT_TRUE(sack->empty->Empty());

    EXPECT_EQ((*sack->byId.begin()).key, 9);
    EXPECT_TRUE(sack->lucky == sack->coins[2] && sack->lucky == sack->byId[9] && sack->lucky != sack->byId[2]);
    EXPECT_FALSE(sack->coins[1]);
    EXPECT_TRUE(sack->coins[0]->sack.Lock() == sack);
    EXPECT_FALSE(sack->lucky->sack);
}

TEST(Serial, ReadsAListWithSpareRoom)
{
    // The items array has room for four but _size says one: 42 is followed by a single record that
    // stands for three nulls. The loaded list must stop at the size and hold only 42.
    const std::string bytes = Header() + "\4" + Int(1) + "\x1cSystem.Collections.ArrayList" + Int(3) +
                              "\6_items\5_size\x08_version" + "\5\0\0\x08\x08"s + "\x09" + Int(2) + Int(1) + Int(1) +
                              "\x10" + Int(2) + Int(4) + "\x08\x08" + Int(42) + "\x0d\3" + kEnd;
    EXPECT_TRUE(*serial::Load<List<int>>(bytes) == List<int>{42});
}

TEST(Serial, RefusesEveryCutFileAndAnotherRoot)
{
    const std::string bytes = serial::Save(*FullSack(), "Lib");
    // The length stops one short of the whole file, so even a file that lacks just its last byte
    // must be refused.
    for (std::size_t length = 0; length < bytes.size(); ++length)
        EXPECT_THROW(serial::Load<Sack>(bytes.substr(0, length)), FormatError) << length;
    EXPECT_THROW(serial::Load<Route>(bytes), FormatError);
}

TEST(Serial, GarbledBytesAreReadOrRefusedAndNothingElse)
{
    const std::string sound = serial::Save(*FullSack(), "Lib");
    Random random(1);
    int refused = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string bytes = sound;
        const int place = random.Next(0, static_cast<int>(bytes.size()));
        // Odd rounds draw from the whole byte range. Even rounds draw small values, where the
        // record marks in the hand-written bytes above lie, so that more changes turn one record
        // into another.
        bytes[place] = static_cast<char>(random.Next(0, round % 2 ? 256 : 20));
        // A changed byte may still load, which is fine; any other kind of exception leaves this
        // block and fails the test.
        try {
            serial::Load<Sack>(bytes);
        } catch (const FormatError&) {
            ++refused;
        }
    }
    EXPECT_GT(refused, 1000);
}

TEST(Serial, RefusesHostileFiles)
{
    const int huge = 0x7fffffff;
    const std::string oneObject = "\x10" + Int(1) + Int(1);
    // Each array is the only item of the one before it, which makes 99,999 levels. The wanted
    // result is an exception, not an exhausted stack.
    std::string nested;
    for (int id = 1; id < 100'000; ++id)
        nested += "\x10" + Int(id) + Int(1);

    // Each case sits between a valid header and end mark, so the refusal must come from its own
    // records. The text length, four times seven set bits and then 7, is 2,147,483,647. In the
    // class case object 2 borrows the layout of object 1, which is an array and has no members to
    // lend.
    const std::pair<const char*, std::string> cases[] = {
        {"numbers beyond the file", "\x0f" + Int(1) + Int(huge) + "\x08"},
        {"a negative length", "\x10" + Int(1) + Int(-1)},
        {"a text beyond the file", "\6" + Int(1) + "\xff\xff\xff\xff\x07"},
        {"members beyond the file", "\4" + Int(1) + "\1A" + Int(huge)},
        {"two thousand million nulls", "\x10" + Int(1) + Int(huge) + "\x0e" + Int(huge)},
        {"a reference to nothing", oneObject + "\x09" + Int(7)},
        {"an id used twice", oneObject + "\6" + Int(1) + "\1a"},
        {"a class borrowed from an array", oneObject + "\1" + Int(2) + Int(1)},
        {"endless nesting", nested + "\x0a"},
    };
    for (const auto& [what, records] : cases)
        EXPECT_THROW(serial::nrbf::Read(Header() + records + kEnd), FormatError) << what;
}

// Listed from the innermost outwards, no box is far from the root, yet each owns all those before it.
TEST(Serial, RefusesALongChainOfOwnersInAnyOrder)
{
    for (const bool innermostFirst : {true, false}) {
        List<Ref<Box>> boxes{MakeRef<Box>()};
        // Every new box holds the previous one, so the last of the 100 heads a chain through the
        // other 99. Reversing the list puts that box first, and both orders must be refused.
        while (boxes.Count() < 100)
            boxes.Add(MakeRef<Box>(Box{{boxes.Last()}}));
        if (!innermostFirst)
            boxes.Reverse();
        EXPECT_THROW(serial::Load<List<Ref<Box>>>(serial::Save(boxes, "Lib")), FormatError);
    }
}

} // namespace
