// The built client against the development server, played by an input script:
// the sample farm's teletype, its free refresh due, renews its feed
// ("teletypeup") and opens on it; a tap on the first ad opens that
// advertiser's market ("rsshopinfo" of the sample seller). Screenshots show
// the feed and the market.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

class TeletypeScriptTest : public ::testing::Test {
protected:
    TeletypeScriptTest() { _server.Start(); }

    DevServerProcess _server;
    FarmScriptRun _run{"teletype"};
};

// The teletype stands on cell 24 x 74.
TEST_F(TeletypeScriptTest, TheDueFeedIsRenewedAndAnAdLeadsToItsMarket)
{
    const std::filesystem::path shots = std::filesystem::temp_directory_path() / "farm_teletype";
    std::filesystem::create_directories(shots);
    for (const char* name : {"feed.png", "market.png"}) {
        std::filesystem::remove(shots / name);
    }
    std::string output;
    const int status = _run.Play(_server,
        "wait-loaded\nwait 1\n"
        "tap-cell 24 74\nwait 2\n"
        "screenshot " + (shots / "feed.png").string() + "\n"
        "tap-ui TeletypeAdView\nwait 2\n"
        "screenshot " + (shots / "market.png").string() + "\n"
        "quit\n",
        120, output);
    ASSERT_EQ(status, 0) << output;

    const std::vector<std::string> commands = FarmScriptRun::Commands(_server);
    const auto refreshed = std::find(commands.begin(), commands.end(), "teletypeup");
    ASSERT_NE(refreshed, commands.end()) << output;
    EXPECT_NE(std::find(refreshed, commands.end(), "rsshopinfo"), commands.end()) << "the market after the feed";
    const std::size_t feed = output.find("[winOpen] win : TeletypeWindow");
    ASSERT_NE(feed, std::string::npos) << output;
    EXPECT_NE(output.find("[winOpen] win : MarketScreen", feed), std::string::npos) << output;
    EXPECT_TRUE(std::filesystem::exists(shots / "feed.png"));
    EXPECT_TRUE(std::filesystem::exists(shots / "market.png"));
}

// "attractions-teletype-advert": the free refresh is an hour away, and the
// test partner serves the teletype's advert. Watched to its end, the advert
// renews the feed for nothing: "teletypeup" carries the advert and no "buy".
class TeletypeAdvertScriptTest : public ::testing::Test {
protected:
    TeletypeAdvertScriptTest() { _server.Start({{"--scenario", "attractions-teletype-advert"}, {}}); }

    DevServerProcess _server;
    FarmScriptRun _run{"teletype-advert"};
};

TEST_F(TeletypeAdvertScriptTest, TheWatchedAdvertRenewsTheFeedForNothing)
{
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "farm_teletype_advert.png";
    std::filesystem::remove(shot);
    std::string output;
    const int status = _run.Play(_server,
        "wait-loaded\nwait 1\ntap-cell 24 74\nwait-ui btn_adv\nwait 1\n"
        "screenshot " + shot.string() + "\ncheck-window TeletypeWindow\n"
        "tap-ui btn_adv\nwait-text Panel/main Rewarded! Close the window\nwait 0.5\nkey Escape\nwait 3\nquit\n",
        120, output);
    ASSERT_EQ(status, 0) << output;

    const std::vector<engine::json::Value> refreshes = FarmScriptRun::Sent(_server, "teletypeup");
    ASSERT_EQ(refreshes.size(), 1u) << output;
    EXPECT_EQ(refreshes[0].value("adp_id", 0), 130) << refreshes[0].dump();
    EXPECT_FALSE(refreshes[0].contains("buy")) << refreshes[0].dump();
    EXPECT_EQ(FarmScriptRun::SavedRecord(_server)["items"].value("2", 0), 25) << "no crystal paid";
    EXPECT_TRUE(std::filesystem::exists(shot));
}

} // namespace
