// The built client against the development server, played by an input
// script: the party is in a cool-down that ends 20 s after the player
// registers. The party's icon takes the player to the island; when the
// cool-down is over the party's timer sends "story_action_stage" with stage 0
// and the server, whose cool-down has ended too, has the party collect stars again.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"
#include "integration/HudOfferIcons.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(PartyCoolDownScriptTest, WhenTheCoolDownEndsThePartyCollectsStarsAgain)
{
    DevServerProcess server;
    server.Start({{"--scenario", "party-cool-down"}, {}});
    const FarmScriptRun run("party-cool-down");
    std::string output;
    const int status = run.Play(server,
        "wait-loaded\nwait 1\n" + hud_offers::TapIcon("panelLeft", "OfferIconParty") + "wait-object guest_lani\nwait 28\nquit\n",
        90, output);
    EXPECT_EQ(status, 0) << output;

    const std::vector<engine::json::Value> stages = FarmScriptRun::Sent(server, "story_action_stage");
    ASSERT_EQ(stages.size(), 1U) << output;
    EXPECT_EQ(stages.front().value("stage", -1), 0) << stages.front().dump();
    const engine::json::Value progress = FarmScriptRun::SavedRecord(server)["story_actions"]["1551"]["progress"];
    EXPECT_EQ(progress.value("stage", -1), 0) << progress.dump();
}

} // namespace
