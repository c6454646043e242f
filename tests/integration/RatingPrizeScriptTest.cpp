// The built client against the development server, played by an input
// script: with the sample player's rating drop box 4 waiting, the loaded game
// fetches the ratings ("inforatings"), then opens that drop box ("dropbox"
// with "id" 4) and shows the rating result window; the server clears the box
// once. A screenshot shows the result window.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

class RatingPrizeScriptTest : public ::testing::Test {
protected:
    RatingPrizeScriptTest()
    {
        _server.Start({{"--scenario", "account-start-windows"}, {}});
    }

    DevServerProcess _server;
    FarmScriptRun _run{"rating-prize"};
};

TEST_F(RatingPrizeScriptTest, TheLoadedGameFetchesTheRatingsThenOpensTheWaitingBox)
{
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "rating-prize.png";
    std::filesystem::remove(shot);
    std::string output;
    const int status = _run.Play(_server,
        "wait-loaded\nwait 8\nscreenshot " + shot.string() + "\nquit\n", 90, output);
    ASSERT_EQ(status, 0) << output;
    EXPECT_TRUE(std::filesystem::exists(shot));

    const std::vector<std::string> commands = FarmScriptRun::Commands(_server);
    const auto fetched = std::find(commands.begin(), commands.end(), "inforatings");
    const auto opened = std::find(commands.begin(), commands.end(), "dropbox");
    ASSERT_NE(fetched, commands.end()) << output;
    ASSERT_NE(opened, commands.end()) << output;
    EXPECT_LT(fetched - commands.begin(), opened - commands.begin()) << "the ratings come before the box";
    const std::vector<engine::json::Value> boxes = FarmScriptRun::Sent(_server, "dropbox");
    ASSERT_EQ(boxes.size(), 1u) << "the cleared flag starts no second opening";
    EXPECT_EQ(boxes.front().value("id", 0), 4);
    EXPECT_EQ(FarmScriptRun::SavedRecord(_server)["dbox"]["4"], false);
}

} // namespace
