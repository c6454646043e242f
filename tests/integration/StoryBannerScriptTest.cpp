// The banner advert played by an input script against the development server:
// the player's banner point is served by the test partner, which has its
// banner at once. On the farm no banner is shown or reported; on the story
// island the HUD shows it once nothing covers the map and reports the show
// ("adprtntr" of point 95).

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int BANNER_POINT = 95;

class StoryBannerScriptTest : public ::testing::Test {
protected:
    StoryBannerScriptTest()
    {
        _server.Start({{"--scenario", "attractions-banner-advert"}, {}});
    }

    std::vector<engine::json::Value> BannerReports() const
    {
        std::vector<engine::json::Value> reports;
        for (const engine::json::Value& sent : FarmScriptRun::Sent(_server, "adprtntr")) {
            if (sent.value("id", 0) == BANNER_POINT) {
                reports.push_back(sent);
            }
        }
        return reports;
    }

    DevServerProcess _server;
    FarmScriptRun _run{"story-banner"};
};

TEST_F(StoryBannerScriptTest, TheBannerIsShownAndReportedOnTheStoryIslandOnly)
{
    std::string output;
    int status = _run.Play(_server, "wait-loaded\nwait 4\nquit\n", 60, output);
    ASSERT_EQ(status, 0) << output;
    EXPECT_TRUE(BannerReports().empty()) << "no banner on the farm: " << output;

    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "story-banner.png";
    status = _run.Play(_server,
        "wait-loaded\nwait 1\n"
        "tap-ui btnMap\nwait 1.5\n"
        "tap-ui story_chapter_1/buttons/pin_1\nwait 8\n"
        "screenshot " + shot.string() + "\nquit\n",
        90, output);
    ASSERT_EQ(status, 0) << output;
    EXPECT_FALSE(BannerReports().empty()) << "the island shows the banner: " << output;
    EXPECT_TRUE(std::filesystem::exists(shot));
}

} // namespace
