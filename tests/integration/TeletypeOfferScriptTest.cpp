// The built client against the development server, played by an input script:
// the player's teletype trade (offer 92: two truffles for 5 crystals, at
// the top of the feed) is bought from the teletype with two taps on its
// confirmation button; the purchase goes out once as "actionrwrs" and the
// server's copy of the player holds the truffles and 5 crystals fewer. A
// screenshot shows the feed with the trade.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

class TeletypeOfferScriptTest : public ::testing::Test {
protected:
    TeletypeOfferScriptTest()
    {
        _server.Start({{"--scenario", "attractions-teletype-truffles"}, {}});
    }

    DevServerProcess _server;
    FarmScriptRun _run{"teletype-offer"};
};

// The teletype stands on cell 24 x 74.
TEST_F(TeletypeOfferScriptTest, TheTradeAtTheTopOfTheFeedIsSoldOnce)
{
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "farm_teletype_offer.png";
    std::filesystem::remove(shot);
    std::string output;
    const int status = _run.Play(_server,
        "wait-loaded\nwait 1\n"
        "tap-cell 24 74\nwait 2\n"
        "screenshot " + shot.string() + "\n"
        "tap-ui TeletypeOfferView\nwait 1\n"
        "tap-ui _button\nwait 0.5\n"
        "tap-ui _button\nwait 2\n"
        "quit\n",
        120, output);
    ASSERT_EQ(status, 0) << output;

    EXPECT_EQ(FarmScriptRun::Sent(_server, "actionrwrs").size(), 1U) << output;
    const engine::json::Value record = FarmScriptRun::SavedRecord(_server);
    EXPECT_EQ(record["items"].value("22", 0), 2);
    EXPECT_EQ(record["items"].value("2", 0), 20);
    EXPECT_TRUE(std::filesystem::exists(shot));
}

} // namespace
