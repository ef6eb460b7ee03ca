/*
 * Starts a headless game for each test, plays journey scripts in it and fails the test on caught
 * errors. The error count runs on from test to test, so each fixture remembers where it stood at
 * the start.
 */
#include "support/game_test.h"

#include "playtest/script.h"

#include <fstream>
#include <sstream>
#include <utility>

GameTest::GameTest() : Driver(Path(), 0) {}

GameTest::~GameTest()
{
    EXPECT_EQ(TakeErrors(), 0) << "errors were caught; see the log above";
}

void GameTest::StartNewGame()
{
    Launch();
    PlayJourney("new-game.txt");
}

void GameTest::Restart()
{
    Launch();
    PressAt({0, 0});
    Release();
    ASSERT_TRUE(WaitFor([] { return scene::Name() == "gamemain"; }));
    Wait(3);
}

std::string GameTest::PlayJourney(const std::string& name)
{
    std::ifstream script(host.ResourceFolder().parent_path() / "journeys" / name);
    if (!script)
        throw std::runtime_error("there is no journey " + name);
    std::ostringstream output;
    RunScript(*this, script, output);
    return output.str();
}

int GameTest::TakeErrors()
{
    // With 5 errors counted and 3 seen this gives 2, and 0 when asked again.
    return debug::ErrorCount() - std::exchange(m_errorsSeen, debug::ErrorCount());
}
