/*
 * Drives the launched game through its host, sending input events and reading back what the host
 * recorded: opened addresses and presented pictures. Waits separate each event from its check,
 * because the effect is looked for only after the game has run on.
 */
#include "core/screen/banner.h"
#include "engine/resources/resources.h"
#include "support/game_test.h"

using HostBehaviour = GameTest;
using Kind = InputEvent::Kind;

TEST_F(HostBehaviour, TheBannerOutlivesTheScenesAndFollowsPauses)
{
    Launch();
    const Handle<Banner> banner = scene::Require("Banner")->Get<Banner>();
    PlayJourney("new-game.txt");
    ASSERT_TRUE(banner);
    // The same object must answer, not a new banner under the old name.
    EXPECT_EQ(scene::Require("Banner")->Get<Banner>(), banner);
    EXPECT_EQ(banner->GetState(), Banner::State::Running);
    host.Send({Kind::Pause});
    Wait();
    EXPECT_EQ(banner->GetState(), Banner::State::Paused);
    host.Send({Kind::Resume});
    Wait();
    EXPECT_EQ(banner->GetState(), Banner::State::Running);
}

TEST_F(HostBehaviour, TheNewsButtonOpensTheNewsPageOnly)
{
    Launch();
    Tap("NewsButton");
    Wait(3);
    EXPECT_EQ(host.urls, List<std::string>{resources::Setting("news_page")});
    EXPECT_EQ(scene::Name(), "title");
}

TEST_F(HostBehaviour, AStillTownIsNotDrawnAgain)
{
    StartNewGame();
    host.watching = true;
    // Lets the town settle first, so that only drawing after this point counts.
    Wait(10);
    const int drawn = host.presented;
    Wait(60);
    EXPECT_EQ(host.presented, drawn);
}
