// The built client against the development server, played by an input script
// on the "attractions-balloon" scenario: the balloon that comes over the story
// island a few seconds after landing opens its window at a tap; closing the
// window of the free firework blows it ("story_bomb" naming the bomb), the
// window comes back with the firework for crystals, and closing that one, with
// a bomb left, sends the balloon away for good ("story_air_balloon_cancel").

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The scenario's free firework.
constexpr int FREE_BOMB = 1;
constexpr int STORY_ISLAND = 101;

TEST(IslandBalloonScriptTest, TheFreeFireworkBlowsAndClosingWithABombLeftSendsTheBalloonAway)
{
    DevServerProcess server;
    server.Start({{"--scenario", "attractions-balloon"}, {}});
    FarmScriptRun run("island-balloon");
    std::string output;
    const int status = run.Play(server,
        "wait-loaded\nwait 1\ntap-ui btnMap\nwait 1.5\ntap-ui story_chapter_1/buttons/pin_1\n"
        "wait-object Balloon\ntap-object Balloon\nwait-ui BalloonWindow/UIBlock\nwait 1\n"
        "tap-ui buttonBye\nwait-ui buttonBuy\nwait 1\nkey Escape\nwait 4\nquit\n",
        90, output);
    ASSERT_EQ(status, 0) << output;

    const std::vector<engine::json::Value> blown = FarmScriptRun::Sent(server, "story_bomb");
    ASSERT_EQ(blown.size(), 1u) << output;
    EXPECT_EQ(blown.front().value("air_balloon", 0), FREE_BOMB) << blown.front().dump();
    const std::vector<engine::json::Value> cancelled = FarmScriptRun::Sent(server, "story_air_balloon_cancel");
    ASSERT_EQ(cancelled.size(), 1u) << "the firework for crystals was left";
    EXPECT_EQ(cancelled.front().value("id", 0), STORY_ISLAND) << cancelled.front().dump();
}

} // namespace
