// The built client against the development server, played by an input script
// on the sample scenario "buildings-fish-ponds": fish ponds (object 1096) with
// one pond beside a built fish storage, the next pond priced at 100 coins and
// 5 wheat. A tap on the place of the next pond opens its purchase, whose Buy
// takes both items at once and asks the server for the slot; the server's
// saved record follows.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class FishPondsScriptTest : public ::testing::Test {
protected:
    static constexpr int PONDS = 1096;
    static constexpr int COINS = 1;
    static constexpr int WHEAT = 10;

    FishPondsScriptTest() { _server.Start({{"--scenario", "buildings-fish-ponds"}, {}}); }

    DevServerProcess _server;
    FarmScriptRun _run{"fish-ponds"};
};

// Zoomed out, the place of the second pond stands on cell 12 66, in front of
// the first pond's cell 12 68.
TEST_F(FishPondsScriptTest, TheNextPondIsBoughtForEveryItemOfItsPrice)
{
    std::string output;
    const int status = _run.Play(_server,
        "wait-loaded\nwait 1\n"
        "pinch 640 400 700 100 1\nwait 1\n"
        "tap-cell 12 66\nwait 1.5\ncheck-window BuyExpansionNewWindow\n"
        "tap-ui _btnBuy\nwait 2\nquit\n",
        60, output);
    ASSERT_EQ(status, 0) << output;

    const std::vector<engine::json::Value> bought = FarmScriptRun::Sent(_server, "objaddslot");
    ASSERT_EQ(bought.size(), 1U) << output;
    EXPECT_EQ(bought[0].value("id", 0), PONDS);
    EXPECT_EQ(bought[0].value("k", -1), 1) << "the ponds on the map, not one less";
    EXPECT_FALSE(bought[0].contains("ticket"));

    const engine::json::Value record = FarmScriptRun::SavedRecord(_server);
    EXPECT_EQ(record["maps"]["1"]["objects"][std::to_string(PONDS)].value("c", 0), 2);
    EXPECT_EQ(record["items"].value(std::to_string(COINS), -1), 1400);
    EXPECT_EQ(record["items"].value(std::to_string(WHEAT), -1), 7);
}

} // namespace
