// The built client against the development server, played by an input script:
// with the sample's super coin offer running, a tap on the coin counter opens
// its window instead of the bank, and a tap on the free daily position buys it
// in place (one "actionrwrs" naming the position and its variant). Then two
// car orders go from the order board; each fills the sample's crystal box,
// and the second fills it up, so that the box's own window opens by itself.
// The one car drives each order off the map and back, and its reward is taken
// before the next order goes. Screenshots show both windows.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int COINS_ID = 1;
constexpr int SAMPLE_COINS = 1500;
constexpr int CRYSTAL_BOX_COUNTER = 1381;
constexpr int CRYSTAL_BOX_CAPACITY = 10;
constexpr int SUPER_COINS_OFFER = 1372;

TEST(SuperOfferMoneyBoxScriptTest, TheCoinCounterOpensTheSuperOfferAndCarOrdersFillTheDiamondBoxUntilItsWindowOpens)
{
    DevServerProcess server;
    server.Start();
    FarmScriptRun run{"super-offer-money-box"};
    const std::filesystem::path offerShot = std::filesystem::temp_directory_path() / "super-coin-offer-window.png";
    const std::filesystem::path boxShot = std::filesystem::temp_directory_path() / "diamond-box-window.png";
    std::filesystem::remove(offerShot);
    std::filesystem::remove(boxShot);
    std::string output;
    const int status = run.Play(server,
        "wait-loaded\nwait 2\n"
        "tap-ui money1\n"
        "wait-ui _dailyItems\nwait 1\n"
        "screenshot " + offerShot.string() + "\n"
        "tap-ui daily0/buyButton\nwait 2\n"
        "key Escape\nwait 1.5\n"
        "tap-cell 16 70\nwait 1\n"
        "tap-ui card0/selectButton\nwait 0.5\n"
        "tap-ui sendOrderButton\nwait 10\n"
        "tap-cell 24 67\nwait 3\n"
        "tap-cell 16 70\nwait 1\n"
        "tap-ui card1/selectButton\nwait 0.5\n"
        "tap-ui sendOrderButton\n"
        "wait-ui counterItemIcon\nwait 1.5\n"
        "screenshot " + boxShot.string() + "\nquit\n",
        90, output);
    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("BuySuperMoney1Window"), std::string::npos) << output;
    EXPECT_NE(output.find("OfferMoneyboxCrystalWindow"), std::string::npos) << output;

    const std::vector<engine::json::Value> buys = FarmScriptRun::Sent(server, "actionrwrs");
    ASSERT_EQ(buys.size(), 1u) << output;
    EXPECT_EQ(buys[0].value("aid", 0), SUPER_COINS_OFFER) << buys[0].dump();
    EXPECT_EQ(buys[0].value("show_pos", 0), 1) << buys[0].dump();
    EXPECT_EQ(buys[0].value("prio", -1), 0) << buys[0].dump();
    EXPECT_EQ(FarmScriptRun::Sent(server, "carorderend2").size(), 2u) << output;

    const engine::json::Value record = FarmScriptRun::SavedRecord(server);
    EXPECT_EQ(record["items"].value(std::to_string(CRYSTAL_BOX_COUNTER), 0), CRYSTAL_BOX_CAPACITY)
        << "the server fills the box as the client does";
    EXPECT_GE(record["items"].value(std::to_string(COINS_ID), 0), SAMPLE_COINS + 500) << "the free position's coins";
    EXPECT_TRUE(std::filesystem::exists(offerShot));
    EXPECT_TRUE(std::filesystem::exists(boxShot));
}

} // namespace
