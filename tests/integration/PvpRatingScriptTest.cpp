// The contest's rating window against the development server, with the
// player's airship halfway home: the HUD's airship button opens the track,
// and the own row's speed-up button opens its bubble over the button, drawn
// above the other players' rows.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/core/Color.h"
#include "engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

bool IsBubble(const engine::Color& pixel) { return pixel.r > 0.95f && pixel.g > 0.95f && pixel.b > 0.8f; }

TEST(PvpRatingScriptTest, TheSpeedUpBubbleCoversItsButtonAndStandsAboveTheOtherRows)
{
    DevServerProcess server;
    server.Start({{"--scenario", "attractions-fair-flying"}, {}});
    const FarmScriptRun run("pvp-rating-bubble");
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "pvp-rating-bubble.png";
    std::filesystem::remove(shot);
    std::string output;
    ASSERT_EQ(run.Play(server,
                  "wait-loaded\nwait 2\ntap-ui buttons/btnAirship\nwait-ui PVPRatingWindow\nwait 2\n"
                  "tap-ui btnSpeed\nwait 1\nscreenshot " + shot.string() + "\ncheck-window PvpRatingWindow\nquit\n",
                  60, output),
        0)
        << output;
    const render_test::Image image(shot);
    ASSERT_TRUE(image.Loaded());
    // At 1280x720 the own row's speed-up button ends at x 1102, and the next
    // row begins at y 286, under the bubble's lower edge.
    EXPECT_TRUE(IsBubble(image.At(1095, 243))) << "the bubble covers its button whole, its texts clear of the button's";
    EXPECT_TRUE(IsBubble(image.At(1000, 287))) << "no other row is drawn over the bubble";
}

} // namespace
