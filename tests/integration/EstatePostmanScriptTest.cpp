// The built client against the development server, played by an input
// script: the sample player has the second estate, whose postman waits on the
// farm with an order of three slots. A tap on him opens his order panel; its
// first slot's button sells 3 wheat for 40 coins ("estate2_order_end"), and
// the pigeon scene that follows is saved as a screenshot. The server's saved
// record follows the sale: the wheat taken, the coins paid, the next order
// of the series after the postman's rest.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int POSTMAN_COINS = 1;
constexpr int POSTMAN_WHEAT = 10;

class EstatePostmanScriptTest : public ::testing::Test {
protected:
    EstatePostmanScriptTest() { _server.Start(); }

    DevServerProcess _server;
    FarmScriptRun _run{"estate-postman"};
};

TEST_F(EstatePostmanScriptTest, ATapOnThePostmanSellsASlotAndThePigeonBringsItsReward)
{
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "estate-postman-pigeon.png";
    std::filesystem::remove(shot);
    std::string output;
    const int status = _run.Play(_server,
        "wait-loaded\nwait 1\n"
        // The postman stands on cell 24, 65 in front of the silo, his block over the cell beyond.
        "tap-cell 25 66\nwait 1\n"
        "tap-ui EstatePostmanOrderPanel/_estatePostmanPanelWithOrders/0/_orderSellButton\nwait 1.5\n"
        "screenshot " + shot.string() + "\nwait 2\nquit\n",
        60, output);
    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("[panelOpen] panel : EstatePostmanOrderPanel"), std::string::npos) << output;

    const std::vector<std::string> commands = FarmScriptRun::Commands(_server);
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "estate2_order_end"), 1) << ::testing::PrintToString(commands);
    const engine::json::Value record = FarmScriptRun::SavedRecord(_server);
    EXPECT_EQ(record["items"].value(std::to_string(POSTMAN_WHEAT), -1), 9);
    EXPECT_EQ(record["items"].value(std::to_string(POSTMAN_COINS), -1), 1540);
    EXPECT_EQ(record["estate2"]["orders"].value("number", 0), 2) << "the next order of the series";
    EXPECT_TRUE(std::filesystem::exists(shot));
}

} // namespace
