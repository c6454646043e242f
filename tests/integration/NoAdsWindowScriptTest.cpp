// The built client against the development server, played by an input
// script: the scenario's player has a no-ads offer ("iad") and an interstitial
// advert point served by the test partner. The server pushes "show_adv" for
// that offer on the answer to the next batch: the no-ads window opens first
// (a screenshot shows it), and only its "play with adverts" button lets the
// test interstitial run, whose close claims the standard "adprtntr".

#include "integration/DevServerProcess.h"
#include "integration/DevServerWire.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int INTERSTITIAL_POINT = 3;
constexpr int NO_ADS_OFFER = 601;

class NoAdsWindowScriptTest : public ::testing::Test {
protected:
    NoAdsWindowScriptTest()
    {
        _server.Start({{"--scenario", "offers-no-ads"}, {}});
    }

    // Once the script has written `marker`, the next answer carries the pushed advert
// in its first response, as the game server answers a batch.
    std::thread PushAdvertAfter(const std::filesystem::path& marker) const
    {
        return std::thread([this, marker] {
            for (int i = 0; i < 1200 && !std::filesystem::exists(marker); ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
            const devserver_wire::Json keys{{"keys", {{"show_adv", {{"id", INTERSTITIAL_POINT}, {"aid", NO_ADS_OFFER}}}}},
                {"in_response", true}};
            devserver_wire::Post(_server.HttpPort(), "/devserver/next_answer", keys.dump());
        });
    }

    DevServerProcess _server;
    FarmScriptRun _run{"no-ads-window"};
};

// The order board stands on cells 15..16 x 69..70; closing it sends the batch
// whose answer carries the advert.
TEST_F(NoAdsWindowScriptTest, ThePushedInterstitialWaitsForTheNoAdsWindowsCloseButton)
{
    const std::filesystem::path marker = std::filesystem::temp_directory_path() / "no-ads-window-loaded.png";
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "no-ads-window.png";
    std::filesystem::remove(marker);
    std::filesystem::remove(shot);
    std::thread pusher = PushAdvertAfter(marker);
    std::string output;
    const int status = _run.Play(_server,
        "wait-loaded\nwait 4\n"
        "tap-cell 16 70\nwait 1\n"
        "screenshot " + marker.string() + "\nwait 1.5\n"
        "key Escape\n"
        "wait-ui Panel/_closeButton\nwait 1\n"
        "screenshot " + shot.string() + "\n"
        "tap-ui Panel/_closeButton\n"
        "wait-text Panel/main this is test interstitial\nwait 0.5\n"
        "tap-ui Panel/closeButton\nwait 3\nquit\n",
        60, output);
    pusher.join();
    ASSERT_EQ(status, 0) << output;

    const std::vector<engine::json::Value> claims = FarmScriptRun::Sent(_server, "adprtntr");
    ASSERT_FALSE(claims.empty()) << output;
    EXPECT_EQ(claims.back().value("id", 0), INTERSTITIAL_POINT) << claims.back().dump();
    EXPECT_TRUE(std::filesystem::exists(shot));
}

} // namespace
