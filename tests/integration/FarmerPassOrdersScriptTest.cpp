// The farmer pass's orders of the built client against the development
// server, in the README scenario "minigames-farmer-pass-orders": the player
// holds a car order ticket, so a tap on the order board turns it into a pass
// order ("actionfporder" for the board) before the board opens, and the pass
// window counts it with the pass's free car order. The track's first prize,
// two tickets, is taken; held down, its tile tells the pass orders and the
// tickets held.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int TOKEN = 40;
constexpr int CAR_TICKET = 42;
constexpr const char* TAKE_ALL = "FarmerPassWindow/Content/BtnOk";

class FarmerPassOrdersScriptTest : public ::testing::Test {
protected:
    FarmerPassOrdersScriptTest() { _server.Start({{"--scenario", "minigames-farmer-pass-orders"}, {}}); }

    DevServerProcess _server;
    FarmScriptRun _run{"farmer-pass-orders"};
};

std::filesystem::path Shot(const std::string& name)
{
    return std::filesystem::temp_directory_path() / ("farmer-pass-orders-" + name + ".png");
}

// The board stands on cells 15..16 x 69..70; the reward window shows the one prize in its middle.
TEST_F(FarmerPassOrdersScriptTest, ATicketBecomesAPassOrderOfTheBoardAndThePassCountsIt)
{
    for (const char* name : {"board", "track", "hint"}) {
        std::filesystem::remove(Shot(name));
    }
    std::string output;
    const int status = _run.Play(_server,
        "wait-loaded\nwait 1\ntap-cell 16 70\nwait-ui OrdersBoardWindow\nwait 3\nscreenshot " + Shot("board").string()
            + "\ntap-ui Panel/closeButton\nwait-ui farmerPassButton\nwait 1\ntap-ui farmerPassButton\nwait-ui " + TAKE_ALL
            + "\nwait-text FPCarTokens 2\nwait 3\nscreenshot " + Shot("track").string() + "\ntap-ui " + TAKE_ALL
            + "\nwait-ui YouGotItemsWindow/Content/Panel/getRwdBtn\nwait 2\npress 640 262\n"
              "wait-text HeaderTextHint/description Farmer tasks: 4\\nCar order tickets held: 2\nwait 0.5\n"
              "screenshot " + Shot("hint").string() + "\nrelease 640 262\nwait 1\nquit\n",
        120, output);
    ASSERT_EQ(status, 0) << output;
    for (const char* name : {"board", "track", "hint"}) {
        EXPECT_TRUE(std::filesystem::exists(Shot(name))) << name;
    }

    const std::vector<engine::json::Value> orders = FarmScriptRun::Sent(_server, "actionfporder");
    ASSERT_EQ(orders.size(), 1u) << output;
    EXPECT_EQ(orders.front().value("point", std::string()), "car_order2");
    engine::json::Value record = FarmScriptRun::SavedRecord(_server);
    EXPECT_EQ(record["items"].value(std::to_string(CAR_TICKET), -1), 2) << "the ticket held went, the prize's two came";
    int paying = 0;
    for (auto& [slot, order] : record["cordr2"]["orders"].items()) {
        for (const auto& reward : order["rit"]) {
            paying += reward.value("id", 0) == TOKEN ? 1 : 0;
        }
    }
    EXPECT_EQ(paying, 1) << "one order of the board pays a token";
}

} // namespace
