// The built client against the development server, played by an input
// script: with both mini-game rooms' first pass prizes taken, each lobby's
// contest tab lists its room. The forest's rows show the bare score under
// their prize titles and the player's own level, the submarine's the distance
// dived; both tables read whole, cut off at their box. Screenshots of both
// tables are left in the temporary folder.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"
#include "integration/HudOfferIcons.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

class MiniGameContestTablesScriptTest : public ::testing::TestWithParam<const char*> {
protected:
    MiniGameContestTablesScriptTest() { _server.Start({{"--scenario", "minigames-contest-tables"}, {}}); }

    DevServerProcess _server;
    FarmScriptRun _run{"contest-tables"};
};

// Opens a lobby from its HUD icon on its contest tab.
std::string ContestTab(const char* icon)
{
    return hud_offers::TapIcon("panelLeft", icon) + "wait 3\ntap-ui bookmark3\n";
}

TEST_P(MiniGameContestTablesScriptTest, EachLobbysContestTabListsItsRoomWithItsOwnScores)
{
    const auto folder = std::filesystem::temp_directory_path();
    const std::string size = GetParam();
    const std::filesystem::path forest = folder / ("contest-table-forest-" + size + ".png");
    const std::filesystem::path submarine = folder / ("contest-table-submarine-" + size + ".png");
    std::filesystem::remove(forest);
    std::filesystem::remove(submarine);
    std::string output;
    const int status = _run.Play(_server,
        "wait-loaded\nwait 1\n" + ContestTab(hud_offers::FOREST)
            + "wait-text itemsContainer/ForestTopUserClip[2]/distanceText 30\n"
              "wait-text itemsContainer/ForestTopUserClip[1]/levelText 3\n"
              "wait-text itemsContainer/ForestTopTitleClip[2]/titleText Keen foresters\n"
              "wait 2\nscreenshot " + forest.string() + "\ncheck-window ForestMainWindow\n"
              "key Escape\nwait 2\n" + ContestTab(hud_offers::SUBMARINE)
            + "wait-text itemsContainer/SubmarineTopUserClip[2]/distanceText 75 m\n"
              "wait 2\nscreenshot " + submarine.string() + "\ncheck-window SubmarineMainWindow\nquit\n",
        60, output, {"--size", size});
    ASSERT_EQ(status, 0) << output;
    EXPECT_TRUE(std::filesystem::exists(forest));
    EXPECT_TRUE(std::filesystem::exists(submarine));
}

INSTANTIATE_TEST_SUITE_P(Sizes, MiniGameContestTablesScriptTest, ::testing::Values("1280x720", "1024x768"));

} // namespace
