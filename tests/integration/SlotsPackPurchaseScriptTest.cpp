// The built client against the development server, played by an input script:
// both slots of the sample farm's mill run a long contract and a slots offer
// sells the mill a pack of two slots (bank position 301). A tap on the mill
// opens its production view with the pack; a tap on the pack's buy button
// selects the mill at the server ("actionset"), then pays in the store
// stand-in ("payment"). The paid position arrives with the payment's answer:
// the mill gets its two slots at once, on both sides, and no purchase is left
// waiting in the player's settings. The finished contracts are collected and
// a screenshot shows the mill's view with its four slots.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

class SlotsPackPurchaseScriptTest : public ::testing::Test {
protected:
    static constexpr int MILL = 2;
    static constexpr int SLOTS_POSITION = 301;

    SlotsPackPurchaseScriptTest()
    {
        _server.Start({{"--scenario", "offers-slots-pack"}, {}});
    }

    DevServerProcess _server;
    FarmScriptRun _run{"slots-pack"};
};

// The mill (object 2) is tapped on its far cell (27, 73), clear of the wish
// tree in front of it, with the map zoomed out.
TEST_F(SlotsPackPurchaseScriptTest, TheMillsPackIsSelectedPaidAndItsSlotsArriveWithThePayment)
{
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "slots-pack-paid.png";
    std::filesystem::remove(shot);
    std::string output;
    const int status = _run.Play(_server,
        "wait-loaded\nwait 1\n"
        "pinch 640 400 500 250 1\nwait 1\n"
        "tap-cell 27 73\nwait 1\n"
        "tap-ui _offerPanel/_buyButton\nwait 3\n"
        "tap-cell 27 73\nwait 1\ntap-cell 27 73\nwait 1\ntap-cell 27 73\nwait 1\n"
        "screenshot " + shot.string() + "\nquit\n",
        60, output);
    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("[StoreIAP]: Server purchase success"), std::string::npos) << output;

    const std::vector<engine::json::Value> selections = FarmScriptRun::Sent(_server, "actionset");
    ASSERT_EQ(selections.size(), 1U) << output;
    EXPECT_EQ(selections[0]["aid"], 701);
    EXPECT_EQ(selections[0]["pos"], SLOTS_POSITION);
    EXPECT_EQ(selections[0]["id"], MILL);
    const std::vector<engine::json::Value> payments = FarmScriptRun::Sent(_server, "payment");
    ASSERT_EQ(payments.size(), 1U) << output;
    EXPECT_EQ(payments[0]["pos"], SLOTS_POSITION);
    const std::vector<std::string> commands = FarmScriptRun::Commands(_server);
    const auto selected = std::find(commands.begin(), commands.end(), "actionset");
    EXPECT_LT(selected - commands.begin(), std::find(commands.begin(), commands.end(), "payment") - commands.begin())
        << "the mill is selected before the store is asked";

    const engine::json::Value record = FarmScriptRun::SavedRecord(_server);
    const engine::json::Value& mill = record["maps"]["1"]["objects"][std::to_string(MILL)];
    EXPECT_EQ(mill.value("c", 0), 4) << mill.dump();
    EXPECT_FALSE(record["action"]["701"]["data"].contains(std::to_string(MILL))) << "the paid pack is gone";
    const engine::json::Value flash = record.value("flash", engine::json::Value::object());
    const engine::json::Value waiting = flash.value("offer_slots_waiting", engine::json::Value());
    EXPECT_TRUE(waiting.is_null() || waiting == "") << "no purchase left waiting: " << flash.dump();
    EXPECT_TRUE(std::filesystem::exists(shot));
}

// At the map's own zoom, the mill centred by its tap: the pack's strip hangs
// below the view, whole on the screen and clear of the HUD, at either size.
TEST_F(SlotsPackPurchaseScriptTest, TheMillsPackStandsWholeOnTheScreenBesideItsView)
{
    for (const char* size : {"1280x720", "1024x768"}) {
        SCOPED_TRACE(size);
        std::string output;
        const int status = _run.Play(_server,
            "wait-loaded\nwait 1\ntap-cell 27 73\nwait-ui _offerPanel/_buyButton\nwait 1\n"
            "tap-ui _offerPanel/_slotsCount\ntap-ui _offerPanel/_title\nquit\n",
            60, output, {"--size", size});
        EXPECT_EQ(status, 0) << output;
    }
}

} // namespace
