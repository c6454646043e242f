// What a player earned on the offer wall, played by an input script against
// the development server: the scenario's player holds two offer-wall pieces
// (item 60, which stands for a crystal). After loading the client turns them
// in one command at a time ("tapjoy"), each once the reward window of the one
// before has been taken, and the player ends with two more crystals and no
// piece left, without an error from the server.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int OFFER_WALL_PIECE = 60;
constexpr int CRYSTALS = 2;
// The sample player's crystals.
constexpr int HELD_CRYSTALS = 25;

TEST(OfferWallEarningsScriptTest, HeldPiecesTurnIntoCrystalsOneRewardWindowAtATime)
{
    DevServerProcess server;
    server.Start({{"--scenario", "offers-offer-wall-earnings"}, {}});
    FarmScriptRun run("offer-wall-earnings");
    const std::string take = "wait-ui YouGotItemsWindow/Content/Panel/getRwdBtn\nwait 1\n"
                             "tap-ui YouGotItemsWindow/Content/Panel/getRwdBtn\nwait 1.5\n";
    std::string output;
    const int status = run.Play(server, "wait-loaded\n" + take + take + "wait 2\nquit\n", 60, output);
    ASSERT_EQ(status, 0) << output;

    const std::vector<engine::json::Value> sent = FarmScriptRun::Sent(server, "tapjoy");
    ASSERT_EQ(sent.size(), 2u) << output;
    for (const engine::json::Value& command : sent) {
        EXPECT_EQ(command.value("item", 0), OFFER_WALL_PIECE) << command.dump();
    }
    const engine::json::Value items = FarmScriptRun::SavedRecord(server)["items"];
    EXPECT_EQ(items.value(std::to_string(OFFER_WALL_PIECE), 0), 0);
    EXPECT_EQ(items.value(std::to_string(CRYSTALS), 0), HELD_CRYSTALS + 2);
    EXPECT_EQ(output.find("Query Error"), std::string::npos) << output;
}

} // namespace
