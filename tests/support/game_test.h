#pragma once

#include "engine/base/debug.h"
#include "engine/scene/scene.h"
#include "playtest/driver.h"

#include <gtest/gtest.h>

// A headless game in a temporary folder with a fixed clock, played through Driver's Tap, Type and
// the rest. It is not running until Launch or StartNewGame. Any error that the game catches fails
// the test.
class GameTest : public testing::Test, private TemporaryFolder, public Driver {
protected:
    GameTest();
    ~GameTest() override;

    // From an empty data folder to the town, by taps.
    void StartNewGame();
    // Closes the game and opens it again, up to the first frames of the town or of a resumed run.
    void Restart();
    // Runs a script of tests/journeys and gives what it printed.
    std::string PlayJourney(const std::string& name);

    const std::filesystem::path& DataFolder() const { return Path(); }
    static bool Shown(std::string_view path) { return static_cast<bool>(scene::Find(path)); }
    // For a test that provokes errors: how many were caught so far. They no longer fail it.
    int TakeErrors();

private:
    int m_errorsSeen = debug::ErrorCount();
};
