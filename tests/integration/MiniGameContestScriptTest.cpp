// The built client against the development server: the contest tab of each
// mini-game lobby, once the track's first prize is taken, lists the room's
// players with the prize band above them. Each band reads its own title, and
// the player's own row shows the player's level, which the room entry the
// server keeps leaves to the player's card.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"
#include "integration/HudOfferIcons.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(MiniGameContestScriptTest, EachBandReadsItsTitleAndThePlayersRowTheirLevel)
{
    struct Contest {
        const char* Scenario;
        const char* Icon;
        // The rows under the tab, one of a player, one of a band.
        const char* UserRow;
        const char* TitleRow;
        const char* FirstBandTitle;
    };
    const Contest contests[] = {
        {"minigames-submarine-fuel-packs", hud_offers::SUBMARINE, "SubmarineTopUserClip", "SubmarineTopTitleClip",
            "Captain of the deep"},
        {"minigames-forest-contest", hud_offers::FOREST, "ForestTopUserClip", "ForestTopTitleClip", "Forest champions"},
    };
    // The sample player is the room's player 1, so theirs is the first player row.
    const std::string level = "3";
    for (const Contest& contest : contests) {
        SCOPED_TRACE(contest.Scenario);
        DevServerProcess server;
        server.Start({{"--scenario", contest.Scenario}, {}});
        FarmScriptRun run{"mini-game-contest"};
        const std::string rows = std::string("itemsContainer/");
        std::string output;
        const int status = run.Play(server,
            "wait-loaded\nwait 2\n" + hud_offers::TapIcon("panelLeft", contest.Icon) + "wait 3\ntap-ui bookmark3\n"
                + "wait-text " + rows + contest.UserRow + "[1]/nameText Robin\n"
                + "wait-text " + rows + contest.UserRow + "[1]/levelText " + level + "\n"
                + "wait-text " + rows + contest.TitleRow + "[1]/titleText " + contest.FirstBandTitle + "\nquit\n",
            90, output);
        EXPECT_EQ(status, 0) << output;
        EXPECT_EQ(FarmScriptRun::SavedRecord(server)["info"].value("level", 0), std::stoi(level));
    }
}

} // namespace
