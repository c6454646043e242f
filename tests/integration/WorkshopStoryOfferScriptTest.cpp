// The built client against the development server, played by an input
// script: the workshop event with every task taken and the zoo's entrance on
// the farm. The event's icon then opens no window: the camera goes to the
// zoo's entrance and a hand points at it, where the event goes on (no hand
// shows on this farm before the tap).

#include "integration/FarmScriptRun.h"
#include "integration/HudOfferIcons.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(WorkshopStoryOfferScriptTest, WithEveryTaskTakenTheIconPointsAtTheZoosEntrance)
{
    const FarmScriptRun::Played played = FarmScriptRun::PlayScenario("workshop-done",
        "wait-loaded\nwait 2\n" + hud_offers::TapIcon("panelLeft", "StoryOfferIconMeta1")
            + "wait-ui TutorHand/hand\nquit\n",
        60);
    ASSERT_EQ(played.Status, 0) << played.Output;
    EXPECT_EQ(played.Output.find("[winOpen] win : StoryOfferMeta1Window"), std::string::npos) << played.Output;
}

} // namespace
