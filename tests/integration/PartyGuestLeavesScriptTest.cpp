// The built client against the development server, played by an input
// script: on the party island Lani waits with her last wish, a coconut punch the
// player holds, and the island has its boat pier (the guests' exit). The
// party's icon takes the player there; a tap on Lani opens her big bubble,
// whose button hands the punch over ("story_action_subtask_end" for her
// task's second subtask). Her tasks done, she walks along the sand to the
// pier and goes.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"
#include "integration/HudOfferIcons.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int LANI_TASK = 1;
constexpr int LAST_SUBTASK = 1;

TEST(PartyGuestLeavesScriptTest, AGuestWhoseLastWishIsGivenWalksToThePierAndGoes)
{
    DevServerProcess server;
    server.Start({{"--scenario", "party-guest-leaves"}, {}});
    const FarmScriptRun run("party-guest-leaves");
    const std::filesystem::path walking = std::filesystem::temp_directory_path() / "party-guest-leaves.png";
    std::filesystem::remove(walking);
    std::string output;
    const int status = run.Play(server,
        "wait-loaded\nwait 1\n" + hud_offers::TapIcon("panelLeft", "OfferIconParty")
            // Each arriving guest's first bubble comes 7 to 12 s after it: Lani's is up by then.
            + "wait-object guest_lani\nwait-ui PartyGuestBubbleSmall/button\nwait 12\n"
            + "tap-object guest_lani\nwait-ui PartyGuestBubbleBig/button\nwait 1\n"
            + "tap-ui PartyGuestBubbleBig/button\nwait 1.5\npinch 640 360 600 200 1\nwait 0.5\n"
            + "screenshot " + walking.string() + "\nwait 10\ntap-object guest_lani\nquit\n",
        90, output);
    EXPECT_NE(status, 0) << output;
    EXPECT_NE(output.find("no map object guest_lani is in sight to tap"), std::string::npos)
        << "she has left the island\n" << output;
    EXPECT_EQ(output.find("No way to the exit"), std::string::npos) << "she walked to the pier\n" << output;
    EXPECT_TRUE(std::filesystem::exists(walking)) << output;

    const std::vector<engine::json::Value> given = FarmScriptRun::Sent(server, "story_action_subtask_end");
    ASSERT_EQ(given.size(), 1U) << output;
    EXPECT_EQ(given.front().value("task", 0), LANI_TASK) << given.front().dump();
    EXPECT_EQ(given.front().value("subtask", -1), LAST_SUBTASK) << given.front().dump();
}

} // namespace
