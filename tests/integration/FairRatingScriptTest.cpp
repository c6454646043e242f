// The built client against the development server, played by an input
// script: the airship fair's rating button ("#") asks for the ratings
// ("inforatings") and opens them on the fair's page, which runs while the fair
// does: its leaders with the player third, the prize chests naming their
// crystals; the car orders' page lists the places around the player.
// Screenshots of both pages are left in the temporary folder.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

class FairRatingScriptTest : public ::testing::Test {
protected:
    FairRatingScriptTest() { _server.Start({{"--scenario", "buildings-airship-skin"}, {}}); }

    DevServerProcess _server;
    FarmScriptRun _run{"fair-rating"};
};

TEST_F(FairRatingScriptTest, TheFairsRatingButtonOpensItsRunningPageWithThePrizes)
{
    const auto folder = std::filesystem::temp_directory_path();
    const std::filesystem::path fair = folder / "fair-rating.png";
    const std::filesystem::path car = folder / "fair-rating-car.png";
    std::filesystem::remove(fair);
    std::filesystem::remove(car);
    std::string output;
    const int status = _run.Play(_server,
        "wait-loaded\nwait 1\ntap-ui btnAirship\nwait 2\ntap-ui ratingBtn\n"
        "wait-text rightTop2/userPlace Place 3\n"
        "wait-text rightTop2/userName Robin Farmer\n"
        "wait-text leftPrizeBoxes0 100 crystals\n"
        "wait-text leftPrizeBoxes2 30 crystals\n"
        "wait 1\nscreenshot " + fair.string() + "\ncheck-window RatingWindow\n"
        "tap-ui bookmarks1\nwait-text rightDown2/userPlace Place 7\n"
        "wait 1\nscreenshot " + car.string() + "\ncheck-window RatingWindow\nquit\n",
        60, output, {"--size", "1024x768"});
    ASSERT_EQ(status, 0) << output;

    const std::vector<std::string> commands = FarmScriptRun::Commands(_server);
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "inforatings"), 1) << "the bookmark reads the pages already fetched";
    EXPECT_TRUE(std::filesystem::exists(fair));
    EXPECT_TRUE(std::filesystem::exists(car));
}

} // namespace
