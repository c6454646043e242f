// The built client against the development server, played by an input script:
// the player has a running coins super offer ("sm1"), so a tap on the coin
// counter opens that offer's own window instead of the bank's coins tab, and
// nothing is bought on the way. A screenshot shows the window.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

class SuperMoneyRedirectScriptTest : public ::testing::Test {
protected:
    SuperMoneyRedirectScriptTest()
    {
        _server.Start({{"--scenario", "offers-super-coins"}, {}});
    }

    DevServerProcess _server;
    FarmScriptRun _run{"super-money"};
};

TEST_F(SuperMoneyRedirectScriptTest, TheCoinCounterOpensTheRunningCoinsOfferInsteadOfTheBank)
{
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "super-money1-window.png";
    std::filesystem::remove(shot);
    std::string output;
    const int status = _run.Play(_server,
        "wait-loaded\nwait 2\n"
        "tap-ui money1\n"
        "wait-ui BuySuperMoney1Window\nwait 1\n"
        "screenshot " + shot.string() + "\nquit\n",
        60, output);
    ASSERT_EQ(status, 0) << output;
    EXPECT_TRUE(std::filesystem::exists(shot));

    const std::vector<std::string> commands = FarmScriptRun::Commands(_server);
    for (const char* buying : {"bankpack", "actionrwrs", "payment"}) {
        EXPECT_EQ(std::count(commands.begin(), commands.end(), buying), 0) << buying << " in " << output;
    }
}

} // namespace
