// The built client against the development server, played by an input
// script: a tap on the sample farm's order board opens the board, the third
// card's order asks for four eggs of which the player holds three, the send
// opens the missing-resources alert, two taps on its price buy the egg
// ("itembuy") and the car takes the order ("carorderend2"). The server's
// saved record follows.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class OrdersBoardScriptTest : public ::testing::Test {
protected:
    static constexpr int EGG = 20;

    OrdersBoardScriptTest() { _server.Start(); }

    int Play(const std::string& script, std::string& output) { return _run.Play(_server, script, 60, output); }
    static bool Has(const std::vector<std::string>& commands, const std::string& command)
    {
        return std::find(commands.begin(), commands.end(), command) != commands.end();
    }

    DevServerProcess _server;

private:
    FarmScriptRun _run{"orders-board"};
};

// The board stands on cells 15..16 x 69..70, left of the fields and off the road.
TEST_F(OrdersBoardScriptTest, AnOrderAskingForMoreThanIsHeldIsBoughtAndSentWithTheCar)
{
    std::string output;
    const int status = Play("wait-loaded\nwait 1\n"
                            "tap-cell 16 70\nwait 1\n"
                            "tap-ui card2/selectButton\nwait 0.5\n"
                            "tap-ui sendOrderButton\nwait 1\n"
                            "tap-ui buttonNeedPrice\nwait 0.3\ntap-ui buttonNeedPrice\nwait 3\nquit\n",
        output);
    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("OrdersBoardWindow"), std::string::npos) << output;

    const std::vector<std::string> commands = FarmScriptRun::Commands(_server);
    ASSERT_TRUE(Has(commands, "itembuy")) << output;
    ASSERT_TRUE(Has(commands, "carorderend2")) << output;
    EXPECT_LT(std::find(commands.begin(), commands.end(), "itembuy"),
        std::find(commands.begin(), commands.end(), "carorderend2"))
        << "the missing egg is bought before the car goes";

    const engine::json::Value record = FarmScriptRun::SavedRecord(_server);
    EXPECT_EQ(record["items"].value(std::to_string(EGG), 0), 0) << "three held and one bought, four sent";
    const engine::json::Value& board = record["cordr2"];
    EXPECT_TRUE(board.contains("reward")) << "the car brings back the order's reward";
    EXPECT_GT(board["orders"]["3"].value("tm", 0), 0) << "the slot waits for its next order";
}

} // namespace
