// The built client against the development server on the sample scenario
// "buildings-storage": the silo's goods window lists the wheat, whose hint
// sells pieces for experience. The Sell button trades the chosen pieces: the
// server hears "to_exp" and keeps the wheat and the experience it counts.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class StorageExpSellScriptTest : public ::testing::Test {
protected:
    static constexpr int WHEAT = 10;
    static constexpr int EXPERIENCE = 3;
    // The scenario's silo holds 12 wheat; its hint starts at half of them, one
    // experience a piece, far from the 220 that end the sample's level.
    static constexpr int SAMPLE_WHEAT = 12;
    static constexpr int SAMPLE_EXPERIENCE = 140;
    static constexpr int SOLD = 6;

    // The player starts the server as the README says, "FARM_SCENARIO=buildings-storage scripts/run".
    StorageExpSellScriptTest() { _server.Start({{"--scenario", "buildings-storage"}, {}}); }

    DevServerProcess _server;
    FarmScriptRun _run{"storage-exp-sell"};
};

TEST_F(StorageExpSellScriptTest, TheWheatHintsSellButtonTradesTheChosenPiecesForExperience)
{
    std::string output;
    const int status = _run.Play(_server,
        "wait-loaded\nwait 1\nwait-object Silo\ntap-object Silo\n"
        "wait-ui scrollContent/StorageCellRow[1]\nwait 1\ntap-ui scrollContent/StorageCellRow[1]\n"
        "wait-ui _sellBtn\nwait 1\ntap-ui _sellBtn\nwait 3\nquit\n",
        60, output);
    ASSERT_EQ(status, 0) << output;

    const std::vector<engine::json::Value> sent = FarmScriptRun::Sent(_server, "to_exp");
    ASSERT_EQ(sent.size(), 1U) << output;
    EXPECT_EQ(sent[0]["item"]["id"], WHEAT);
    EXPECT_EQ(sent[0]["item"]["cnt"], SOLD);
    const engine::json::Value items = FarmScriptRun::SavedRecord(_server)["items"];
    EXPECT_EQ(items.value(std::to_string(WHEAT), 0), SAMPLE_WHEAT - SOLD);
    EXPECT_EQ(items.value(std::to_string(EXPERIENCE), 0), SAMPLE_EXPERIENCE + SOLD);
}

} // namespace
