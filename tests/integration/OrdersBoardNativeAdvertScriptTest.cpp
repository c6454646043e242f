// The native advert of the order board, played by an input script against the
// development server: the scenario's player has the board's native-advert
// point served by the AdMob partner, whose test device gets a test advert.
// Opening the board shows the advert in the board's own widgets and reports
// the show ("adprtntr" of point 106, act "show"); closing it asks for the next
// advert, so the board opened again shows and reports a new one.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int ORDERS_BOARD_NATIVE_POINT = 106;

class OrdersBoardNativeAdvertScriptTest : public ::testing::Test {
protected:
    OrdersBoardNativeAdvertScriptTest() { _server.Start({{"--scenario", "orders-board-native-advert"}, {}}); }

    std::vector<engine::json::Value> ShowReports() const
    {
        std::vector<engine::json::Value> reports;
        for (const engine::json::Value& sent : FarmScriptRun::Sent(_server, "adprtntr")) {
            if (sent.value("id", 0) == ORDERS_BOARD_NATIVE_POINT) {
                reports.push_back(sent);
            }
        }
        return reports;
    }

    DevServerProcess _server;
    FarmScriptRun _run{"orders-board-native-advert"};
};

// The order board stands on cells 15..16 x 69..70.
TEST_F(OrdersBoardNativeAdvertScriptTest, TheBoardShowsAndReportsANativeAdvertEachTimeItOpens)
{
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "orders-board-native-advert.png";
    std::filesystem::remove(shot);
    std::string output;
    const int status = _run.Play(_server,
        "wait-loaded\nwait 3\n"
        "tap-cell 16 70\n"
        "wait-text Panel/_nativeAd/adHeadline Sunny Garden: match flowers\n"
        "wait-text Panel/_nativeAd/sponsoredText Sponsored\n"
        "screenshot " + shot.string() + "\n"
        "tap-ui Panel/closeButton\nwait 2\n"
        "tap-cell 16 70\n"
        "wait-text Panel/_nativeAd/adCallToAction Install\nwait 2\nquit\n",
        60, output);
    ASSERT_EQ(status, 0) << output;

    const std::vector<engine::json::Value> reports = ShowReports();
    ASSERT_EQ(reports.size(), 2u) << output;
    for (const engine::json::Value& report : reports) {
        EXPECT_EQ(report.value("act", std::string()), "show") << report.dump();
    }
    EXPECT_TRUE(std::filesystem::exists(shot));
}

} // namespace
