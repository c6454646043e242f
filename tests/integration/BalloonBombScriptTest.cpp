// The story island's balloon of its sample scenario carrying only a paid
// firework, played against the development server: the player lands on the
// island, taps the balloon once it has come, and buys the firework with two
// taps on its price; the server hears one "story_bomb" for that bomb and takes
// its 7 crystals.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

TEST(BalloonBombScriptTest, ThePaidFireworkIsBoughtWithItsCrystals)
{
    DevServerProcess server;
    server.Start({{"--scenario", "attractions-balloon-paid"}, {}});
    std::ifstream sample(server.DataFolder() / "player.json");
    const int crystals = engine::json::Value::parse(sample)["items"].value("2", 0);
    const FarmScriptRun run("balloon-paid");
    std::string output;
    const int status = run.Play(server,
        "wait-loaded\nwait 1\n"
        "tap-ui btnMap\nwait 1.5\ntap-ui story_chapter_1/buttons/pin_1\n"
        "wait-object Balloon\nwait 1\ntap-object Balloon\n"
        "wait-ui buttonHolder/buttonBuy\nwait 1\n"
        // The first tap on a price asks, the second buys.
        "tap-ui buttonHolder/buttonBuy\nwait 1\ntap-ui buttonHolder/buttonBuy\nwait 8\nquit\n",
        120, output);
    ASSERT_EQ(status, 0) << output;

    const std::vector<engine::json::Value> sent = FarmScriptRun::Sent(server, "story_bomb");
    ASSERT_EQ(sent.size(), 1u) << output;
    EXPECT_EQ(sent[0].value("air_balloon", 0), 2) << sent[0].dump();
    const engine::json::Value record = FarmScriptRun::SavedRecord(server);
    EXPECT_EQ(record["items"].value("2", 0), crystals - 7) << "paid with its crystals";
}

} // namespace
