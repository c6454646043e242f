// The built client against the development server, played by an input
// script: the sport camp event on its third task, the player not yet on its
// island. The HUD's story icon opens the camp on the pool with the bubble that
// sends the player there; the tortoise's help tells of it, the camp reads
// whole, and the bubble's button opens the story map.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"
#include "integration/HudOfferIcons.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class TortoiseCampScriptTest : public ::testing::Test {
protected:
    TortoiseCampScriptTest() { _server.Start({{"--scenario", "story-tortoise-camp-pool"}, {}}); }

    DevServerProcess _server;
    FarmScriptRun _run{"tortoise-camp"};
};

} // namespace

TEST_F(TortoiseCampScriptTest, TheCampOpensOnThePoolWithItsGoToBubbleAndTheBubbleLeadsToTheStoryMap)
{
    const std::string script = "wait-loaded\nwait 2\n" + hud_offers::TapIcon("panelLeft", "StoryOfferIconMeta4")
        + "wait-text gotoBubble/gotoText Build the pool on Sunny Isle!\nwait 1\n"
          "check-window StoryOfferMeta4Window\n"
          "tap-ui campProgress/helpButton\n"
          "wait-text campProgress/infoBubble/turtleDesc A racer in training: every camp piece makes it faster.\n"
          "tap-ui gotoBubble/gotoButton\n"
          "wait-ui StoryMapWindow\nwait 1\nquit\n";
    std::string output;
    const int status = _run.Play(_server, script, 90, output);
    ASSERT_EQ(status, 0) << output;
    EXPECT_EQ(FarmScriptRun::SavedRecord(_server)["flash"].value("meta4_tutor", 0), 31) << "opening the camp moves no step";
    EXPECT_EQ(output.find("Unhandled rejection"), std::string::npos) << output;
}
