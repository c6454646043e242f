// The story map's tutorial on its sample scenario against the development
// server: the farmer thinks of the islands, the HUD's map button opens the
// story map, which neither its home button nor the back key closes while the
// tutorial holds it, and a tap on the first island's pin ends the tutorial,
// travels there and tells the server "sm_t" 1.

#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(StoryMapTutorScriptTest, TheHeldMapStaysOpenUntilTheFirstIslandsPinIsTapped)
{
    const FarmScriptRun::Played played = FarmScriptRun::PlayScenario("tutorials-story-map",
        "wait-loaded\nwait-text BubbleThoughts/text Sail to the islands and explore them.\nwait 1\n"
        "tap-ui btnMap\nwait 1.5\ntap-ui homeMapButton\nwait 1\nkey Escape\nwait 1\n"
        "check-window StoryMapWindow\n"
        "tap-ui story_chapter_1/buttons/pin_1\nwait 3\nquit\n",
        60);
    ASSERT_EQ(played.Status, 0) << played.Output;
    EXPECT_NE(played.Output.find("Tutor disposed: TutorStoryMap"), std::string::npos) << played.Output;
    EXPECT_NE(played.Output.find("End load 101 map"), std::string::npos) << "the pin still leads to its island";
    EXPECT_EQ(played.Flash.value("sm_t", 0), 1);
}

} // namespace
