// The farmer pass's train order bought at the railway station, played by an
// input script on the "attractions-train-farmer-pass" scenario (the station built, the running pass with
// no free train order left, the pass's train ticket for sale at 5 crystals):
// a tap on the price and a second on its confirming face buy the ticket once;
// the fake train shows the ticket's live count, the ticket flies from the
// HUD's free-train counter to the rewards, over the window, which the flight
// does not spoil, the server turns it into a pass train order, and the offer
// leaves the screen.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

constexpr const char* PANEL = "TrainOrdersScreen/Content/Panel/";
constexpr int TICKET = 43;

class TrainFarmerPassScriptTest : public ::testing::Test {
protected:
    TrainFarmerPassScriptTest() { _server.Start({{"--scenario", "attractions-train-farmer-pass"}, {}}); }

    DevServerProcess _server;
    FarmScriptRun _run{"train-farmer-pass"};
};

TEST_F(TrainFarmerPassScriptTest, TheBoughtTicketFliesToTheRewardsAndBecomesAPassTrainOrder)
{
    const std::string panel = PANEL;
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "farm_train_farmer_pass.png";
    std::filesystem::remove(shot);
    std::string output;
    const int status = _run.Play(_server,
        "wait-loaded\nwait 1\ntap-ui btnTrain\n"
        "wait-text " + panel + "fpContainer/fpBuyFakeButton 5\n"
        "check-window TrainOrdersScreen\n"
        "tap-ui " + panel + "fpContainer/fpBuyFakeButton\nwait 0.5\n"
        "wait-text " + panel + "fpContainer/fpBuyRealButton 5\n"
        "tap-ui " + panel + "fpContainer/fpBuyRealButton\n"
        "wait-text " + panel + "fpFakeTrain/text 1\n"
        "wait-ui hudTopLayer/icon\nwait 0.3\n"
        "screenshot " + shot.string() + "\n"
        "check-window TrainOrdersScreen\n"
        "wait-text " + panel + "fpFakeTrain/text 0\n"
        "wait 3\nquit\n",
        90, output);
    ASSERT_EQ(status, 0) << output;

    EXPECT_EQ(FarmScriptRun::Sent(_server, "itembuy").size(), 1U) << output;
    const auto orders = FarmScriptRun::Sent(_server, "actionfporder");
    ASSERT_EQ(orders.size(), 1U) << output;
    EXPECT_EQ(orders.front().value("point", std::string()), "train");
    const engine::json::Value record = FarmScriptRun::SavedRecord(_server);
    EXPECT_EQ(record["items"].value(std::to_string(TICKET), 0), 0) << "the ticket became the order";
    EXPECT_EQ(record["action"]["501"]["p"]["train"].value("free", 0), 1);
    EXPECT_TRUE(std::filesystem::exists(shot));
}

} // namespace
