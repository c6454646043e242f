// The story island's balloon of the sample's scenarios, played against the
// development server: the player lands on the island, taps the balloon once
// it has come and spends its first bomb, the free firework with one tap, the
// paid one with two taps on its price or the advert's once the advert has
// paid. The server hears one "story_bomb" for that bomb, marks it spent and
// takes the price.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

struct BombCase {
    const char* scenario;
    const char* spend;
    int bomb;
    int crystals;
};

// One scenario a case: each plays for a minute, so the shards can share them out.
class BalloonBombScriptTest : public ::testing::TestWithParam<BombCase> {};

TEST_P(BalloonBombScriptTest, TheBalloonsFirstBombIsSpentOnTheServer)
{
    const BombCase& c = GetParam();
    DevServerProcess server;
    server.Start({{"--scenario", c.scenario}, {}});
    std::ifstream sample(server.DataFolder() / "player.json");
    const int crystals = engine::json::Value::parse(sample)["items"].value("2", 0);
    const FarmScriptRun run(std::string("balloon-") + c.scenario);
    std::string output;
    const int status = run.Play(server,
        "wait-loaded\nwait 1\n"
        "tap-ui btnMap\nwait 1.5\ntap-ui story_chapter_1/buttons/pin_1\n"
        "wait-object Balloon\nwait 1\ntap-object Balloon\n"
        "wait-ui buttonHolder\nwait 1\n"
            + std::string(c.spend) + "wait 8\nquit\n",
        120, output);
    ASSERT_EQ(status, 0) << output;

    const std::vector<engine::json::Value> sent = FarmScriptRun::Sent(server, "story_bomb");
    ASSERT_EQ(sent.size(), 1u) << output;
    EXPECT_EQ(sent[0].value("air_balloon", 0), c.bomb) << sent[0].dump();
    const engine::json::Value record = FarmScriptRun::SavedRecord(server);
    const engine::json::Value none = engine::json::Value::object();
    const engine::json::Value island = record["maps"].value("101", none);
    const engine::json::Value bombs = island.value("balloon", none).value("bombs", none);
    EXPECT_TRUE(bombs.value(std::to_string(c.bomb), none).value("end", false)) << "spent on the server: " << island.dump();
    EXPECT_EQ(record["items"].value("2", 0), crystals - c.crystals) << "its price";
}

INSTANTIATE_TEST_SUITE_P(Spends, BalloonBombScriptTest,
    ::testing::Values(BombCase{"attractions-balloon", "tap-ui buttonHolder/buttonBye\n", 1, 0},
        // The first tap on a price asks, the second buys.
        BombCase{"attractions-balloon-paid", "tap-ui buttonHolder/buttonBuy\nwait 1\ntap-ui buttonHolder/buttonBuy\n", 2, 7},
        // The test partner's advert pays after 5 s.
        BombCase{"attractions-balloon-advert", "tap-ui buttonHolder/buttonAd\nwait 7\n", 2, 0}),
    [](const ::testing::TestParamInfo<BombCase>& info) {
        std::string id;
        for (const char* c = info.param.scenario; *c != '\0'; ++c) {
            if (*c != '-') {
                id += *c;
            }
        }
        return id;
    });

} // namespace
