// The contest's rating window against the development server. With the
// player's airship halfway home, the HUD's airship button opens the track, and
// the own row's speed-up button opens its bubble over the button, drawn above
// the other players' rows. With the airship landed, its reward window's
// button collects the load ("fairordend"), whose score flies to the header as
// a starred counter. With the contest over and its prize taken, the window
// shows the final standing.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/core/Color.h"
#include "engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

bool IsBubble(const engine::Color& pixel) { return pixel.r > 0.95f && pixel.g > 0.95f && pixel.b > 0.8f; }

TEST(PvpRatingScriptTest, TheSpeedUpBubbleCoversItsButtonAndStandsAboveTheOtherRows)
{
    DevServerProcess server;
    server.Start({{"--scenario", "attractions-fair-flying"}, {}});
    const FarmScriptRun run("pvp-rating-bubble");
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "pvp-rating-bubble.png";
    const std::filesystem::path closed = std::filesystem::temp_directory_path() / "pvp-rating-bubble-closed.png";
    std::filesystem::remove(shot);
    std::filesystem::remove(closed);
    std::string output;
    ASSERT_EQ(run.Play(server,
                  "wait-loaded\nwait 2\ntap-ui buttons/btnAirship\nwait-ui PVPRatingWindow\nwait 2\n"
                  "tap-ui btnSpeed\nwait 1\nscreenshot " + shot.string() + "\ncheck-window PvpRatingWindow\n"
                  "tap 1000 287\nwait 1\nscreenshot " + closed.string() + "\nquit\n",
                  60, output),
        0)
        << output;
    const render_test::Image image(shot);
    ASSERT_TRUE(image.Loaded());
    // At 1280x720 the own row's speed-up button ends at x 1102, and the next
    // row begins at y 286, under the bubble's lower edge.
    EXPECT_TRUE(IsBubble(image.At(1095, 243))) << "the bubble covers its button whole, its texts clear of the button's";
    EXPECT_TRUE(IsBubble(image.At(1000, 287))) << "no other row is drawn over the bubble";
    // A tap on the bubble beside its price closes it.
    const render_test::Image after(closed);
    ASSERT_TRUE(after.Loaded());
    EXPECT_FALSE(IsBubble(after.At(1000, 287))) << "the bubble's back closes it";
}

TEST(PvpRatingScriptTest, TheCollectedLoadsScoreFliesAsAStarredCounterToTheHeader)
{
    DevServerProcess server;
    server.Start({{"--scenario", "attractions-fair-landed"}, {}});
    const FarmScriptRun run("pvp-reward-counter");
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "pvp-reward-counter.png";
    std::filesystem::remove(shot);
    std::string output;
    // Two eggs of 5 points each on board.
    ASSERT_EQ(run.Play(server,
                  "wait-loaded\nwait 2\ntap-ui buttons/btnAirship\nwait-ui PvpAirRewardhWindow\nwait 1\n"
                  "tap-ui PvpAirRewardhWindow/Content/Panel/btn\nwait-text PvpScoreCounter/count 10\n"
                  "screenshot " + shot.string() + "\nwait-text coins_count 22\nquit\n",
                  40, output),
        0)
        << output;
    const std::vector<std::string> commands = FarmScriptRun::Commands(server);
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "fairordend"), 1) << ::testing::PrintToString(commands);
    EXPECT_TRUE(std::filesystem::exists(shot)) << "the counter showed the load's score";
}

TEST(PvpRatingScriptTest, AContestAlreadyOverShowsItsFinalStanding)
{
    DevServerProcess server;
    server.Start({{"--scenario", "attractions-fair-finished"}, {}});
    const FarmScriptRun run("pvp-rating-over");
    std::string output;
    ASSERT_EQ(run.Play(server,
                  "wait-loaded\nwait 2\ntap-ui buttons/btnAirship\nwait-ui PVPRatingWindow\nwait 1\n"
                  "wait-text PVPRatingWindow/Content/Panel/title The airship fair\n"
                  "wait-text myScroll/content/PvpRatingItemView/userScore 12\n"
                  "wait-text otherPlayerScroll/content/PvpRatingItemView/userScore 30\n"
                  "check-window PvpRatingWindow\nquit\n",
                  40, output),
        0)
        << output;
}

} // namespace
