// The built client against the development server, played by an input
// script: a troll on the forest's board wishes for more wheat than the farm
// holds. Its panel shows the count against the wish whole; its treat button
// opens the mini-game window of the eight missing wheat, in the forest's own
// words and with a search for them, and nothing reaches the server.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"
#include "integration/HudOfferIcons.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

class ForestTrollWishScriptTest : public ::testing::TestWithParam<const char*> {
protected:
    // The board's middle row cleared over the first three columns, a troll on
    // column 1 wishing for 20 wheat; the farm holds 12.
    ForestTrollWishScriptTest() { _server.Start({{"--scenario", "minigames-forest-troll-wish"}, {}}); }

    DevServerProcess _server;
    FarmScriptRun _run{"forest-troll-wish"};
};

TEST_P(ForestTrollWishScriptTest, TheTreatShortOfItsWishListsTheMissingWheatWithTheForestsWords)
{
    const std::string size = GetParam();
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / ("forest-troll-wish-" + size + ".png");
    std::filesystem::remove(shot);
    std::string output;
    // The troll stands in the board's eighth cell: column 1, the middle row.
    const int status = _run.Play(_server,
        "wait-loaded\nwait 1\n" + hud_offers::TapIcon("panelLeft", hud_offers::FOREST)
            + "wait 5\ntap-ui cellsLayer/ForestFieldCellView[8]\nwait 1\ncheck-window ForestMainWindow\n"
              "tap-ui trollInfoClip/btn\n"
              "wait-text Panel/textDesc You need a few more things to go on in the forest.\n"
              "wait-text itemsHolder x8\nwait-ui itemsHolder/MiniGameNotEnoughItem/searchButton\n"
              "wait 1\nscreenshot " + shot.string() + "\ncheck-window MiniGameNotEnoughWindow\nquit\n",
        60, output, {"--size", size});
    ASSERT_EQ(status, 0) << output;
    EXPECT_TRUE(std::filesystem::exists(shot));
    EXPECT_TRUE(FarmScriptRun::Sent(_server, "forest_map_reward").empty()) << "the treat short of its wish is not sent";
}

INSTANTIATE_TEST_SUITE_P(Sizes, ForestTrollWishScriptTest, ::testing::Values("1280x720", "1024x768"));

} // namespace
