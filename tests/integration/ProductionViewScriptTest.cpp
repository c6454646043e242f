// The built client against the development server, played by an input script:
// a tap on the sample farm's mill opens its production view, a tap on the
// view's contract cell starts the contract, two taps on the running slot's
// speed-up finish it for crystals, and a tap on the mill collects it. The
// server's saved record follows each command. A contract whose result waits
// for an unfinished island names that island and starts nothing. The view's
// stars open the mill's star window, whose crystal button buys the next star.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

class ProductionViewScriptTest : public ::testing::Test {
protected:
    static constexpr int WHEAT = 10;
    static constexpr int CRYSTALS = 2;
    static constexpr int CHICKEN_FOOD = 30;

    ProductionViewScriptTest() { _server.Start(); }

    int Play(const std::string& script, std::string& output) { return _run.Play(_server, script, 40, output); }
    // The player's farm items as the server saved them.
    engine::json::Value SavedItems() const
    {
        engine::json::Value record = FarmScriptRun::SavedRecord(_server);
        return record.contains("items") ? record["items"] : engine::json::Value::object();
    }

    DevServerProcess _server;

private:
    FarmScriptRun _run{"production-view"};
};

// The mill (object 2) stands on cells 25..27 x 71..73, tapped on its far cell
// (27, 73), clear of the wish tree in front of it; its view opens above it
// with its one contract cell first and the running slot's speed-up button.
TEST_F(ProductionViewScriptTest, AContractStartedFromTheViewIsFinishedAndCollectedWhileTheServerFollows)
{
    std::string output;
    const int status = Play("wait-loaded\nwait 1\n"
                            "tap-cell 27 73\nwait 1\n"
                            "tap-ui contracts/contract0\nwait 1\n"
                            "tap-ui activeSlot/speedupButton\nwait 0.3\ntap-ui activeSlot/speedupButton\nwait 1\n"
                            "tap-cell 27 73\nwait 2\nquit\n",
        output);
    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("[panelOpen] panel : ProductionView"), std::string::npos) << output;

    const engine::json::Value items = SavedItems();
    EXPECT_EQ(items.value(std::to_string(WHEAT), -1), 9) << "contrstrt took the contract's three wheat";
    EXPECT_EQ(items.value(std::to_string(CRYSTALS), -1), 23) << "the second tap on the speed-up paid two crystals";
    EXPECT_EQ(items.value(std::to_string(CHICKEN_FOOD), -1), 3) << "contrend gave the chicken food";
}

// The mill's first star wants ten hours of work, none done yet: it costs its
// whole price, five crystals, paid on the upgrade button's second tap.
TEST_F(ProductionViewScriptTest, TheViewsStarsOpenTheStarWindowWhoseCrystalsBuyTheNextStar)
{
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "production-stars.png";
    std::filesystem::remove(shot);
    std::string output;
    const int status = Play("wait-loaded\nwait 1\n"
                            "tap-cell 27 73\nwait 1\n"
                            "tap-ui StarsView\nwait-ui Panel/ButtonUpgrade\nwait 1\n"
                            "screenshot " + shot.string() + "\n"
                            "tap-ui Panel/ButtonUpgrade\nwait 0.3\n"
                            "tap-ui Panel/ButtonUpgrade\nwait 2\nquit\n",
        output);
    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("[winOpen] win : EntityStarsWindow"), std::string::npos) << output;

    const std::vector<engine::json::Value> bought = FarmScriptRun::Sent(_server, "objgetstar");
    ASSERT_EQ(bought.size(), 1u) << output;
    EXPECT_EQ(bought.front().value("eid", 0), 300);
    EXPECT_EQ(bought.front().value("c", 0), 5);
    const engine::json::Value record = FarmScriptRun::SavedRecord(_server);
    EXPECT_EQ(record["objst"]["300"].value("s", 0), 1);
    EXPECT_EQ(SavedItems().value(std::to_string(CRYSTALS), -1), 20);
    EXPECT_TRUE(std::filesystem::exists(shot));
}

// On `buildings-production-island` the mill's second contract makes the
// story island's shovel, which waits for the island's story to be finished.
TEST(ProductionViewIslandScriptTest, AContractForAnUnfinishedIslandNamesTheIslandAndStartsNothing)
{
    DevServerProcess server;
    server.Start({{"--scenario", "buildings-production-island"}, {}});
    FarmScriptRun run{"production-island"};
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "production-island.png";
    std::filesystem::remove(shot);
    std::string output;
    const int status = run.Play(server,
        "wait-loaded\nwait 1\n"
        "tap-cell 27 73\nwait 1\n"
        "tap-ui contracts/contract1\n"
        "wait-text FloatingText/text Finish the story of Sunny Isle first\n"
        "screenshot " + shot.string() + "\nwait 1\nquit\n",
        40, output);
    ASSERT_EQ(status, 0) << output;
    const std::vector<std::string> commands = FarmScriptRun::Commands(server);
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "contrstrt"), 0) << "nothing started";
    EXPECT_TRUE(std::filesystem::exists(shot));
}

} // namespace
