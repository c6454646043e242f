// The built client against the development server, played by an input
// script: the sample player's lottery postman waits on the farm with a card
// whose prize is 5 crystals. A tap on him opens the scratch card; three drags
// across its rows scratch all nine covers, the prize is claimed once
// ("lotteryrwrd"), the slots reveal it and the prize overlay shows it; taking
// it closes the card, the free card being the player's only attempt.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

class LotteryScriptTest : public ::testing::Test {
protected:
    LotteryScriptTest()
    {
        // The sample's offer and event icons stack down the right of the screen
        // over the postman; the scenario clears them.
        _server.Start({{"--scenario", "attractions-lottery"}, {}});
    }

    DevServerProcess _server;
    FarmScriptRun _run{"lottery"};
};

TEST_F(LotteryScriptTest, ATapOnThePostmanOpensTheCardWhoseScratchedCoversClaimThePrizeOnce)
{
    const auto folder = std::filesystem::temp_directory_path();
    const std::filesystem::path card = folder / "lottery-card.png";
    const std::filesystem::path prize = folder / "lottery-prize.png";
    std::filesystem::remove(card);
    std::filesystem::remove(prize);
    std::string output;
    const int status = _run.Play(_server,
        // Where the postman stands is drawn at random: he is found by his name.
        "wait-loaded\nwait-object Postman\ntap-object Postman\nwait 1.5\n"
        // One stroke along each row of covers; the card's rows lie at 280, 405 and 532.
        "drag 250 280 590 290 0.6\nwait 0.3\ndrag 250 405 590 395 0.6\nwait 0.3\n"
        "drag 250 532 590 532 0.6\nwait 0.5\nscreenshot " + card.string() + "\nwait 4\n"
        "screenshot " + prize.string() + "\n"
        // The prize overlay's take button.
        "tap 640 553\nwait 2\nquit\n",
        60, output, {"--seed", "5", "--fixed-step", "33"});
    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("[winOpen] win : LotteryScreen"), std::string::npos) << output;

    const std::vector<std::string> commands = FarmScriptRun::Commands(_server);
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "lotteryrwrd"), 1) << ::testing::PrintToString(commands);
    const engine::json::Value record = FarmScriptRun::SavedRecord(_server);
    EXPECT_EQ(record["items"].value("2", -1), 30) << "the 5 crystals of the card";
    EXPECT_EQ(record["lttr"].value("fused", -1), 1);
    EXPECT_EQ(record["lttr"].value("s", -1), 1) << "the free card was the only one";
    EXPECT_TRUE(std::filesystem::exists(card));
    EXPECT_TRUE(std::filesystem::exists(prize));
}

} // namespace
