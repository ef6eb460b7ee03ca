/*
 * Plays short command scripts against buttons made for the test and checks what they print and how
 * they fail. Played feeds the lines to RunScript and turns an exception into text, so a failing
 * run can be compared like a good one.
 */
#include "engine/ui/button.h"
#include "playtest/script.h"
#include "support/engine_test.h"

#include <sstream>

using Script = EngineTest;

namespace {

// What a script printed, or the error that ended it.
std::string Played(Driver& driver, const std::string& lines)
{
    std::istringstream script(lines);
    std::ostringstream output;
    try {
        RunScript(driver, script, output);
    } catch (const std::exception& error) {
        // What was printed before the failure stays in front, so a result that starts with the
        // error also shows that nothing was printed earlier.
        return output.str() + "error: " + error.what();
    }
    return output.str();
}

} // namespace

TEST_F(Script, TapsTextsAndWaits)
{
    int clicks = 0;
    Make(R"(<Button name="go" size="100"><Text name="label" text="行く"/></Button>)")->Get<Button>()->click.Add([&] {
        ++clicks;
    });
    // The comment and the empty line do nothing, and only the text command prints. The tap and the
    // hold give one click each, which makes 2.
    EXPECT_EQ(Played(*this, "# a comment\n\ntap go\nhold go 3\nwait 2\ntext label\n"), "行く\n");
    EXPECT_EQ(clicks, 2);
}

TEST_F(Script, AMissingHiddenOrCoveredTargetEndsTheRunWithItsLine)
{
    Make(R"(<Button name="under" size="100"/>)");
    // Made later and twice the size, it lies over the first button.
    Make(R"(<Button name="over" size="200"/>)");
    Make(R"(<Button name="hidden" size="50" active="false"/>)");
    for (const auto& [line, error] : {std::pair{"tap nothing", "no object \"nothing\" is shown"},
                                      {"tap hidden", "no object \"hidden\" is shown"},
                                      {"tap under", "is covered"},
                                      {"until hidden", "no object \"hidden\" is shown"},
                                      {"jump over", "unknown command"}}) {
        const std::string ended = Played(*this, fmt::format("wait 1\ntap over\n{}\ntap over\n", line));
        EXPECT_THAT(ended, testing::StartsWith(fmt::format("error: line 3: {}: ", line)));
        EXPECT_THAT(ended, testing::HasSubstr(error));
    }
}
