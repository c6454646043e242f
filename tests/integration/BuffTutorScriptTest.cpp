// The built client against the development server, played by an input script:
// the sample scenario "buildings-buff-tutorial", the boosters at the farm's
// level and their tutorial not seen. After loading the HUD shows its boosters
// button for the tutorial's hand; the player follows the hand to the store's
// first card and its Activate, reads the three thoughts that follow and taps
// the delivery car the hand moves to. The server hears the activation and
// keeps "buffTutor"; screenshots of the first hand and of the buff window.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"
#include "engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

class BuffTutorScriptTest : public ::testing::Test {
protected:
    // The player starts the server as the README says, "FARM_SCENARIO=buildings-buff-tutorial scripts/run".
    BuffTutorScriptTest() { _server.Start({{"--scenario", "buildings-buff-tutorial"}, {}}); }

    DevServerProcess _server;
    FarmScriptRun _run{"buff-tutor"};
};

// One thought of the ending, read and then answered by a tap on its cloud.
std::string Thought(const char* text) { return std::string("wait-text BubbleThoughts/text ") + text + "\nwait 1\ntap-ui BubbleThoughts\n"; }

TEST_F(BuffTutorScriptTest, TheHandLeadsFromTheBoostersButtonToAnActivationAndTheDeliveryCar)
{
    const std::filesystem::path hand = std::filesystem::temp_directory_path() / "buff-tutor-button.png";
    const std::filesystem::path activate = std::filesystem::temp_directory_path() / "buff-tutor-activate.png";
    std::filesystem::remove(hand);
    std::filesystem::remove(activate);
    const std::string script = "wait-loaded\nwait-text BubbleThoughts/text Boosters make your farm work faster.\nwait 2\n"
                               "screenshot " + hand.string() + "\n"
                               "tap-ui btnBuffs\nwait-ui storeContainer/BuffCard\nwait 1\n"
                               "tap-ui storeContainer/BuffCard\nwait-ui btnActivate\nwait 1\n"
                               "screenshot " + activate.string() + "\n"
                               "tap-ui btnActivate\n"
        + Thought("The booster is working!") + Thought("A booster lasts only a while, so start it when you need it.")
        + Thought("Now let me send a delivery while it runs.")
        // The camera has moved onto the car at the farm's left edge.
        + "wait 2\ntap-cell 14 76\nwait-ui DeliveryChooseWindow\nwait 1\nquit\n";
    std::string output;
    const int status = _run.Play(_server, script, 150, output);
    ASSERT_EQ(status, 0) << output;

    EXPECT_EQ(FarmScriptRun::Sent(_server, "buffactivation").size(), 1u) << "the first card's booster runs";
    EXPECT_EQ(FarmScriptRun::SavedRecord(_server)["flash"].value("buffTutor", 0), 1) << "the activation stores the tutorial";
    EXPECT_TRUE(render_test::Image(hand).Loaded()) << hand;
    EXPECT_TRUE(render_test::Image(activate).Loaded()) << activate;
}

} // namespace
