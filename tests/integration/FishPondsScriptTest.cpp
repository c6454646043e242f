// The built client against the development server, played by an input script
// on the sample scenario "buildings-fish-ponds": fish ponds (object 1096) with
// one pond beside a built fish storage, the next pond priced at 100 coins and
// 5 wheat. A tap on the place of the next pond opens its purchase, whose Buy
// takes both items at once and asks the server for the slot; the server's
// saved record follows. A tap on the first pond opens its planting, whose
// cell raises carp there from two wheat; drawn out of the panel, the cell
// raises carp in every free pond the finger passes over.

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
    static constexpr int CARP = 3150; // the ponds' contract: two wheat for a carp

    FishPondsScriptTest() { _server.Start({{"--scenario", "buildings-fish-ponds"}, {}}); }

    DevServerProcess _server;
    FarmScriptRun _run{"fish-ponds"};
};

// Zoomed out, the place of the second pond stands on cell 12 66; the first
// pond, on cell 12 68, is drawn over cell 12 69 in front of it.
TEST_F(FishPondsScriptTest, TheNextPondIsBoughtForEveryItemOfItsPriceAndTheFirstRaisesCarp)
{
    std::string output;
    const int status = _run.Play(_server,
        "wait-loaded\nwait 1\n"
        "pinch 640 400 700 100 1\nwait 1\n"
        "tap-cell 12 66\nwait 1.5\ncheck-window BuyExpansionNewWindow\n"
        "tap-ui _btnBuy\nwait 2\n"
        "tap-cell 12 69\nwait-ui dragItems/item0\nwait 1\ntap-ui dragItems/item0\nwait 2\nquit\n",
        60, output);
    ASSERT_EQ(status, 0) << output;

    const std::vector<engine::json::Value> bought = FarmScriptRun::Sent(_server, "objaddslot");
    ASSERT_EQ(bought.size(), 1U) << output;
    EXPECT_EQ(bought[0].value("id", 0), PONDS);
    EXPECT_EQ(bought[0].value("k", -1), 1) << "the ponds on the map, not one less";
    EXPECT_FALSE(bought[0].contains("ticket"));

    const engine::json::Value record = FarmScriptRun::SavedRecord(_server);
    const engine::json::Value& ponds = record["maps"]["1"]["objects"][std::to_string(PONDS)];
    EXPECT_EQ(ponds.value("c", 0), 2);
    EXPECT_EQ(record["items"].value(std::to_string(COINS), -1), 1400);
    EXPECT_EQ(record["items"].value(std::to_string(WHEAT), -1), 5) << "five for the pond, two for the carp";

    const std::vector<engine::json::Value> started = FarmScriptRun::Sent(_server, "contrstrt");
    ASSERT_EQ(started.size(), 1U) << output;
    EXPECT_EQ(started[0]["obj"].value("id", 0), PONDS);
    EXPECT_EQ(started[0]["obj"].value("sid", 0), 1);
    EXPECT_EQ(started[0]["obj"].value("cid", 0), CARP);
    const engine::json::Value slots = ponds.value("slot", engine::json::Value::array());
    ASSERT_FALSE(slots.empty()) << ponds.dump();
    EXPECT_EQ(slots[0].value("cid", 0), CARP);
}

// With the second pond bought, the first pond's panel stands above the two
// ponds; the wheat cell drawn from it down to the right crosses the first pond
// and then the second.
TEST_F(FishPondsScriptTest, WheatDrawnOutOfThePanelRaisesCarpInBothPondsItCrosses)
{
    std::string output;
    const int status = _run.Play(_server,
        "wait-loaded\nwait 1\n"
        "pinch 640 400 700 100 1\nwait 1\n"
        "tap-cell 12 66\nwait 1.5\ntap-ui _btnBuy\nwait 2\n"
        "tap-cell 12 69\nwait-ui dragItems/item0\nwait 1\n"
        "drag 500 222 720 420 2.0\nwait 1\nquit\n",
        60, output);
    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("[panelClose] panel : PlantingPanel"), std::string::npos) << "the release closes the panel";

    const std::vector<engine::json::Value> started = FarmScriptRun::Sent(_server, "contrstrt");
    ASSERT_EQ(started.size(), 2U) << output;
    EXPECT_EQ(started[0]["obj"].value("sid", 0), 1) << "the tapped pond first";
    EXPECT_EQ(started[1]["obj"].value("sid", 0), 2);
    for (const engine::json::Value& start : started) {
        EXPECT_EQ(start["obj"].value("id", 0), PONDS);
        EXPECT_EQ(start["obj"].value("cid", 0), CARP);
    }
    const engine::json::Value record = FarmScriptRun::SavedRecord(_server);
    EXPECT_EQ(record["items"].value(std::to_string(WHEAT), -1), 3) << "five for the pond, two for each carp";
}

} // namespace
