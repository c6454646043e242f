// The built client against the development server, played by an input
// script: the party is in its main-guest stage, the chief waiting with his
// wish, and the stage runs out 20 s after the player registers. The party's icon
// takes the player to the island; when the time is up the party goes back to
// collecting stars ("story_action_stage" with stage 0), and the chief, his
// wish not given, walks sadly to the boat pier and leaves. The other guests
// stay. Served, he leaves the same way, and the party collects stars again
// at once without asking the server, which agrees: he does not come back.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"
#include "integration/HudOfferIcons.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

TEST(PartyMainGuestLeavesScriptTest, WhenTheMainGuestsTimeRunsOutHeWalksToThePierAndLeavesAlone)
{
    DevServerProcess server;
    server.Start({{"--scenario", "party-main-guest-leaves"}, {}});
    const FarmScriptRun run("party-main-guest-leaves");
    const std::filesystem::path left = std::filesystem::temp_directory_path() / "party-main-guest-leaves.png";
    std::filesystem::remove(left);
    std::string output;
    const int status = run.Play(server,
        "wait-loaded\nwait 1\n" + hud_offers::TapIcon("panelLeft", "OfferIconParty")
            + "wait-object guest_lani\nwait 28\nscreenshot " + left.string() + "\n"
            + "tap-object guest_lani\nwait 1\ntap-object guest_chief\nquit\n",
        90, output);
    EXPECT_NE(status, 0) << output;
    EXPECT_NE(output.find("no map object guest_chief is in sight to tap"), std::string::npos)
        << "the chief has left; Lani, tapped before him, stays\n" << output;
    EXPECT_EQ(output.find("No way to the exit"), std::string::npos) << "he walked to the pier\n" << output;
    EXPECT_TRUE(std::filesystem::exists(left)) << output;

    const std::vector<engine::json::Value> stages = FarmScriptRun::Sent(server, "story_action_stage");
    ASSERT_EQ(stages.size(), 1U) << output;
    EXPECT_EQ(stages.front().value("stage", -1), 0) << stages.front().dump();
}

TEST(PartyMainGuestLeavesScriptTest, TheServedMainGuestLeavesForGoodAndStarCollectingStartsAgain)
{
    DevServerProcess server;
    server.Start({{"--scenario", "party-main-guest-served"}, {}});
    const FarmScriptRun run("party-main-guest-served");
    std::string output;
    // Each arriving guest's first bubble comes 7 to 12 s after it.
    const int status = run.Play(server,
        "wait-loaded\nwait 1\n" + hud_offers::TapIcon("panelLeft", "OfferIconParty")
            + "wait-object guest_chief\nwait-ui PartyGuestBubbleSmall/button\nwait 12\n"
            + "tap-object guest_chief\nwait-ui PartyGuestBubbleBig/button\nwait 1\n"
            + "tap-ui PartyGuestBubbleBig/button\nwait 15\ntap-object guest_chief\nquit\n",
        90, output);
    EXPECT_NE(status, 0) << output;
    EXPECT_NE(output.find("no map object guest_chief is in sight to tap"), std::string::npos)
        << "the served chief has left and not come back\n" << output;

    const std::vector<engine::json::Value> given = FarmScriptRun::Sent(server, "story_action_subtask_end");
    ASSERT_EQ(given.size(), 1U) << output;
    EXPECT_EQ(given.front().value("task", 0), -1) << given.front().dump();
    EXPECT_EQ(given.front().value("subtask", -1), 0) << given.front().dump();
    EXPECT_TRUE(FarmScriptRun::Sent(server, "story_action_stage").empty()) << "the stage ends without a command";
    const engine::json::Value progress = FarmScriptRun::SavedRecord(server)["story_actions"]["1551"]["progress"];
    EXPECT_EQ(progress.value("stage", -1), 0) << progress.dump();
}

} // namespace
