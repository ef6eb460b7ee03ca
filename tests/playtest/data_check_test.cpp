/*
 * Runs the data check over the shipped tables and over copies with one deliberate edit each, and
 * compares the text it writes. An empty text means no problem, so one test asks for exactly that
 * and the other looks for a given phrase per edit. The edited copy lives in the test's own data
 * folder and is built anew from the shipped files for every case, so no case sees the edit of
 * another.
 */
#include "playtest/data_check.h"

#include "engine/base/files.h"
#include "engine/resources/resources.h"
#include "support/game_test.h"

#include <regex>
#include <sstream>

namespace {

class DataCheckTest : public GameTest {
protected:
    DataCheckTest() { Launch(); }
    // The shipped tables again, for whatever runs next in this process.
    ~DataCheckTest() override { Check(Shipped()); }

    static std::filesystem::path Shipped() { return resources::File("data"); }

    static std::string Check(const std::filesystem::path& folder)
    {
        std::ostringstream out;
        CheckData(folder, out);
        return out.str();
    }

    // The shipped files with the first match of `pattern` in `file` replaced: its one group if it has
    // one, else the whole match.
    std::filesystem::path Edited(const std::string& file, const std::string& pattern, const std::string& replacement)
    {
        const std::filesystem::path folder = DataFolder() / "edited";
        // The copy below does not overwrite by default and would throw on the files of the case
        // before, hence the removal. It takes the files directly in the folder, not what lies in
        // subfolders.
        std::filesystem::remove_all(folder);
        std::filesystem::copy(Shipped(), folder);
        const std::string text = files::Read(folder / file);
        // The match holds iterators into text, so text stays const and the edit is made on a
        // string of its own.
        std::smatch match;
        EXPECT_TRUE(std::regex_search(text, match, std::regex(pattern))) << pattern << " is not in " << file;
        // A match counts itself as entry 0, so a pattern with one group has size 2 and part 1. For
        // item 2, eight skipped columns after the number put the group on the tenth column, and
        // only that becomes 9999.
        const int part = match.size() > 1 ? 1 : 0;
        std::string edited = text;
        edited.replace(match.position(part), match.length(part), replacement);
        files::WriteSafely(folder / file, edited);
        return folder;
    }
};

TEST_F(DataCheckTest, TheShippedDataHasNoProblem)
{
    EXPECT_EQ(Check(Shipped()), "");
}

TEST_F(DataCheckTest, FindsWhatWouldBreakTheGame)
{
    struct Case {
        std::string file, pattern, replacement, problem;
    };
    // A leading newline or ^ ties a pattern to the start of a row. Without a group the whole match
    // goes: card 500 vanishes together with the newline before it, so no empty line is left
    // behind, and the message case puts one newline back to end the row before.
    const Case cases[] = {
        {"Skill.txt", "\\n$", "\n\nx\n", "an empty line ends the file here"},
        {"Item.txt", "\\n2\\t(?:[^\\t]*\\t){8}([0-9]+)", "9999", "item 2: image/System/itemicon has no picture 9999"},
        {"Job.txt", "\\n2100\\t(?:[^\\t]*\\t){18}([^\\t]*)", "77777", "job 2100: names job 77777"},
        {"Card.txt", "\\n[0-9]+\\t500\\t[^\\n]*", "", "card 500 must exist"},
        {"Dungeon.txt", "\\nTR\\t[0-9]+\\t([0-9]+)", "8", "trap kind 8 cannot be laid by a floor"},
        {"Dungeon.txt", "\\nFL\\t1(?:\\t[^\\t\\n]*){6}\\t([0-9]+\\t[0-9]+)", "10\t10",
         "is too small for pattern 4, which needs 16 x 16"},
        {"Dungeon.txt", "\\nFL\\t(1)\\t", "2", "its floor bands must start at floor 1"},
        {"Message.txt", "\\n[^\\n]*\\n$", "\n", "there must be 8 message rows"},
        {"Skill.txt", "\\n[0-9]+\\t4\\t0\\t(?:[^\\t]*\\t){8}([^\\t]*)", "5",
         "skill 4: a passive is added at every rebuild"},
        {"Skill.txt", "\\n[0-9]+\\t4\\t0\\t(?:[^\\t]*\\t){26}([^\\t]*)", "25", "skill 4: sleep would never end"},
        {"Skill.txt", "\\n[0-9]+\\t214\\t(?:[^\\t]*\\t){42}([^\\t\\n]*)", "", "skill 214: what flies needs a colour"},
        {"Skill.txt", "\\n[0-9]+\\t214\\t(?:[^\\t]*\\t){41}([^\\t]*)", "5", "skill 214: flight sprite 5 must be"},
        {"Skill.txt", "\\n[0-9]+\\t132\\t(?:[^\\t]*\\t){26}([^\\t]*)", "0", "skill 132: a bolt needs a range"},
        {"Item.txt", "\\n1000\\t1\\t(?:[^\\t]*\\t){13}([^\\t\\n]*)", "0;3",
         "item 1000: equipment is added at every rebuild"},
        {"Enemy.txt", "^1\\t(?:[^\\t]*\\t){4}([^\\t]*)", "2", "monster 1: what can be tamed needs size class"},
        {"Enemy.txt", "\\n200\\t(?:[^\\t]*\\t){3}([^\\t]*)", "0", "monster 200: a boss cannot be tamed"},
        {"Skill.txt", "\\n[0-9]+\\t19056\\t(?:[^\\t]*\\t){36}([^\\t]*)", "77777",
         "skill 19056: runs skill 77777 on what"},
        {"Skill.txt", "\\n[0-9]+\\t31031\\t(?:[^\\t]*\\t){36}([^\\t]*)", "19055", "whose effect must be 311"},
        {"Skill.txt", "\\n[0-9]+\\t10560\\t(?:[^\\t]*\\t){7}([^\\t]*)", "5",
         "skill 10560: choosing a target costs nothing"},
        {"Item.txt", "\\n300\\t0\\t(1)\\t", "0", "item 300: the escape item must be a book"},
        {"Job.txt", "\\n30000\\t(?:[^\\t]*\\t){9}([^\\t]*)", "5", "job 30000: a monster's job adds no initial stats"},
    };
    // One edit may cause several messages, so the phrase may stand anywhere in the text.
    for (const Case& c : cases)
        EXPECT_THAT(Check(Edited(c.file, c.pattern, c.replacement)), testing::HasSubstr(c.problem)) << c.pattern;
}

} // namespace
