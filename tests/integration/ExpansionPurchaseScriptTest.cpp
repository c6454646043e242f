// The built client against the development server, played by an input
// script: the sample farm's first expansion (1001, 500 coins) lies at the
// top corner of the farm. Zoomed out, a tap on one of its cells opens the
// purchase window with the catalogue's price; the player holds the coins, so
// one tap on its buy button buys the land ("expansion"); the client keeps
// the price taken once the server's answer is applied.

#include "integration/DevServerFixture.h"
#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

class ExpansionPurchaseScriptTest : public ::testing::Test {
protected:
    ExpansionPurchaseScriptTest()
    {
        // Expansions open at level 4 ("level_need_expansion"); the sample player is at 3.
        _server.Start({{"--scenario", "buildings-expansion"}, {}});
        _coins = ReadDataFile(_server.DataFolder() / "player.json")["items"].value("1", 0);
    }

    DevServerProcess _server;
    FarmScriptRun _run{"expansion-purchase"};
    int _coins = 0;
};

TEST_F(ExpansionPurchaseScriptTest, ATapOnTheUnboughtLandOpensItsPurchaseWindowWhoseBuyButtonBuysIt)
{
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "expansion-purchase.png";
    std::filesystem::remove(shot);
    std::string output;
    const int status = _run.Play(_server,
        "wait-loaded\nwait 1\n"
        // Zoomed out, the expansion's nearest cells (34..42 x 76..88) come into view at the top of the screen.
        "pinch 640 400 500 100 1\nwait 1\n"
        "tap-cell 35 77\nwait 1.5\n"
        "screenshot " + shot.string() + "\n"
        // The coins go at once; a refused purchase would give them back when the answer comes.
        "tap-ui _btnBuy\nwait-text money1/text 1,000\nwait 2\nwait-text money1/text 1,000\nquit\n",
        60, output);
    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("[winOpen] win : BuyExpansionNewWindow"), std::string::npos) << output;

    const std::vector<engine::json::Value> sent = FarmScriptRun::Sent(_server, "expansion");
    ASSERT_EQ(sent.size(), 1U) << output;
    EXPECT_EQ(sent[0].value("id", 0), 1001);
    EXPECT_EQ(sent[0].value("ticket", 0), 0) << "paid with coins, not a ticket (a ticket sends 1)";
    const engine::json::Value record = FarmScriptRun::SavedRecord(_server);
    EXPECT_EQ(record["expns"], engine::json::Value::array({1001})) << record["expns"].dump();
    EXPECT_EQ(record["items"].value("1", -1), _coins - 500);
    EXPECT_TRUE(std::filesystem::exists(shot));
}

} // namespace
