// The built client against the development server, played by an input
// script: the party's main time runs out 30 s after the player registers,
// its extra time 45 s later. The party's icon takes the player to the
// island; when the main time is up there, the player is taken home to the
// end timer, which names the party and counts the extra time down; at its
// end the party's end begins with the room's reward.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"
#include "integration/HudOfferIcons.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

TEST(PartyTimerEndScriptTest, TheMainTimesEndOnTheIslandTakesThePlayerHomeToTheEndTimerAndItsEndToTheRewards)
{
    DevServerProcess server;
    server.Start({{"--scenario", "party-time-runs-out"}, {}});
    const FarmScriptRun run("party-time-runs-out");
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "party-time-runs-out.png";
    std::filesystem::remove(shot);
    std::string output;
    const int status = run.Play(server,
        "wait-loaded\nwait 1\n" + hud_offers::TapIcon("panelLeft", "OfferIconParty")
            + "wait-object guest_lani\nwait-ui PartyEndTimerWindow/Content/Panel/closeButton\nwait 1\n"
            // The party by its name, not its invitation: the player was at it.
            + "wait-text PartyEndTimerWindow/Content/Panel/title The Hawaii party\n"
            + "screenshot " + shot.string() + "\ncheck-window PartyEndTimerWindow\n"
            + "wait-ui PartyRoomRewardWindow/Content/Panel/container/closeButton\nquit\n",
        120, output);
    EXPECT_EQ(status, 0) << "on the island, then the end timer at home, then the room's reward\n" << output;
    EXPECT_TRUE(std::filesystem::exists(shot)) << output;
    const std::size_t island = output.find("[MapLoader] End load 3000 map");
    ASSERT_NE(island, std::string::npos) << output;
    EXPECT_NE(output.find("[MapLoader] End load 1 map", island), std::string::npos)
        << "the farm was loaded again after the island\n" << output;
}

} // namespace
