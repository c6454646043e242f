// The helicopter's orders played against the development server. On
// "attractions-helicopter" a tap on an order's picture starts the player on its
// task: the car order's picture closes the orders and opens the farm's order
// board. On "attractions-helicopter-hand-in" the order that reached its count is
// handed in as the orders open, its stars buy an estate coin, and with no flight
// left the player buys more flights from the offers. On
// "attractions-helicopter-rest" the orders count down the rest after the last
// flight and ask for the free flights once it is over.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

std::string HelicopterShot(const std::string& name) { return (std::filesystem::temp_directory_path() / name).string(); }

class HelicopterOrdersScriptTest : public ::testing::Test {
protected:
    // Plays the script on a server of its own started with the scenario, after opening the orders from the HUD.
    void PlayOrders(const std::string& scenario, const std::string& script)
    {
        _server.Start({{"--scenario", scenario}, {}});
        FarmScriptRun run(scenario);
        std::string output;
        const int status = run.Play(_server,
            "wait-loaded\nwait 2\ntap-ui buttons/btnHelicopter\nwait-ui OrdersHelicopterWindow\nwait 1\n" + script + "quit\n",
            90, output);
        ASSERT_EQ(status, 0) << output;
        Output = output;
    }
    std::vector<engine::json::Value> Sent(const std::string& action) const { return FarmScriptRun::Sent(_server, action); }
    engine::json::Value Board() const { return FarmScriptRun::SavedRecord(_server)["estate_orders"]; }

    std::string Output;
    DevServerProcess _server;
};

TEST_F(HelicopterOrdersScriptTest, TheCarOrdersPictureLeadsToTheOrderBoard)
{
    // The first visit's help comes over the orders; the car order waits until its speed-up.
    PlayOrders("attractions-helicopter",
        "key Escape\nwait 1\n"
        "tap-ui item2/timerContainer/btnBuy\nwait 0.5\ntap-ui item2/timerContainer/btnBuy\nwait 1.5\n"
        "check-window OrdersHelicopterWindow\nscreenshot " + HelicopterShot("helicopter-orders-start.png") + "\n"
        "tap-ui item2/mainContainer/icon\nwait-ui OrdersBoardWindow\nwait 1\n");
    EXPECT_EQ(Sent("estate_order_speedup").size(), 1u);
    EXPECT_NE(Output.find("[winClose] win : OrdersHelicopterWindow"), std::string::npos) << Output;
    EXPECT_NE(Output.find("[winOpen] win : OrdersBoardWindow"), std::string::npos) << Output;
}

TEST_F(HelicopterOrdersScriptTest, AFinishedOrderIsHandedInForAnEstateCoinAndFlightsAreBoughtWhenNoneIsLeft)
{
    PlayOrders("attractions-helicopter-hand-in",
        "wait 3\nscreenshot " + HelicopterShot("helicopter-orders-hand-in.png") + "\n"
        "wait 5\ncheck-window OrdersHelicopterWindow\nscreenshot " + HelicopterShot("helicopter-orders-rest.png") + "\n"
        "tap-ui buy1/button\nwait 0.5\ntap-ui buy1/button\nwait 2\n"
        "check-window OrdersHelicopterWindow\nscreenshot " + HelicopterShot("helicopter-orders-bought.png") + "\n");
    EXPECT_EQ(Sent("estate_order_end").size(), 1u);
    EXPECT_EQ(Sent("estate_order_reward").size(), 1u);
    const auto bought = Sent("estate_order_buy");
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0].value("slot", -1), 1) << bought[0].dump();
    EXPECT_EQ(bought[0].value("c", -1), 10);
    const engine::json::Value items = FarmScriptRun::SavedRecord(_server)["items"];
    EXPECT_EQ(items.value("1703", 0), 1) << "the estate coin the stars bought: " << items.dump();
    EXPECT_EQ(Board().value("score", -1), 20) << Board().dump();
    EXPECT_EQ(Board().value("flights_left", -1), 3);
}

TEST_F(HelicopterOrdersScriptTest, TheFreeFlightsAreAskedForOnceTheRestIsOver)
{
    PlayOrders("attractions-helicopter-rest",
        "check-window OrdersHelicopterWindow\nscreenshot " + HelicopterShot("helicopter-orders-resting.png") + "\n"
        "wait-ui item1/mainContainer/btnTake\nwait 1\n");
    EXPECT_TRUE(Sent("estate_order_buy").empty());
    EXPECT_EQ(Sent("estate_order_free").size(), 1u);
    EXPECT_EQ(Board().value("flights_left", -1), 3) << Board().dump();
}

} // namespace
