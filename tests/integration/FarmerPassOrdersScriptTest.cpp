// The farmer pass's orders of the built client against the development
// server, in the README scenario "minigames-farmer-pass-orders": the player
// holds a car order ticket, so a tap on the order board turns it into a pass
// order ("actionfporder" for the board) before the board opens, and the pass
// window counts it with the pass's free car order. The track's first prize,
// two tickets, is taken; held down, its tile tells the pass orders and the
// tickets held. With no free pass order left, the board sells a ticket.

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

// The orders of the board, in the saved record, whose reward pays a pass token.
int PayingOrders(engine::json::Value& record)
{
    int paying = 0;
    for (auto& [slot, order] : record["cordr2"]["orders"].items()) {
        for (const auto& reward : order["rit"]) {
            paying += reward.value("id", 0) == TOKEN ? 1 : 0;
        }
    }
    return paying;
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
    EXPECT_EQ(PayingOrders(record), 1) << "one order of the board pays a token";
}

// "minigames-farmer-pass-buy-order": no free pass order is left and the next
// comes in an hour, so the board sells a car order ticket (shop position 4200,
// 5 crystals) under the countdown; two taps buy it and it turns at once into
// a pass order of the board.
class FarmerPassBuyOrderScriptTest : public ::testing::Test {
protected:
    static constexpr int CRYSTALS = 2;
    static constexpr int SAMPLE_CRYSTALS = 25;
    static constexpr int TICKET_POSITION = 4200;

    FarmerPassBuyOrderScriptTest() { _server.Start({{"--scenario", "minigames-farmer-pass-buy-order"}, {}}); }

    DevServerProcess _server;
    FarmScriptRun _run{"farmer-pass-buy-order"};
};

TEST_F(FarmerPassBuyOrderScriptTest, TheBoardSellsATicketThatBecomesAPassOrder)
{
    std::filesystem::remove(Shot("buy"));
    std::string output;
    const int status = _run.Play(_server,
        "wait-loaded\nwait 1\ntap-cell 16 70\nwait-ui OrdersBoardWindow\nwait 1\n"
        "wait-text FPDesc Buy a farmer-pass order\nwait-text FPTextTimer Next free order in\n"
        "check-window OrdersBoardWindow\nscreenshot " + Shot("buy").string() + "\n"
        "tap-ui BtnFPBuy\nwait 0.3\ntap-ui BtnFPOk\nwait 3\nquit\n",
        90, output);
    ASSERT_EQ(status, 0) << output;
    EXPECT_TRUE(std::filesystem::exists(Shot("buy")));

    const std::vector<engine::json::Value> bought = FarmScriptRun::Sent(_server, "itembuy");
    ASSERT_EQ(bought.size(), 1u) << output;
    ASSERT_EQ(bought.front()["buys"].size(), 1u) << bought.front().dump();
    EXPECT_EQ(bought.front()["buys"][0].value("id", 0), TICKET_POSITION) << bought.front().dump();
    ASSERT_EQ(FarmScriptRun::Sent(_server, "actionfporder").size(), 1u) << output;
    engine::json::Value record = FarmScriptRun::SavedRecord(_server);
    EXPECT_EQ(record["items"].value(std::to_string(CRYSTALS), 0), SAMPLE_CRYSTALS - 5);
    EXPECT_EQ(record["items"].value(std::to_string(CAR_TICKET), -1), 0) << "the ticket became the order";
    EXPECT_EQ(PayingOrders(record), 1) << "one order of the board pays a token";
}

} // namespace
