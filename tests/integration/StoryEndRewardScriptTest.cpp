// The story island's end task on its sample scenario against the development
// server, with a booster as the end quest's reward: the map button and the
// island's pin end the story as the island shows, and its window
// names the booster and tells what it does, in words.

#include "integration/FarmScriptRun.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(StoryEndRewardScriptTest, TheStoryWindowTellsWhatItsBoosterRewardDoes)
{
    const FarmScriptRun::Played played = FarmScriptRun::PlayScenario("story-end-booster",
        "wait-loaded\nwait 1\ntap-ui btnMap\nwait 1.5\ntap-ui story_chapter_1/buttons/pin_1\n"
        "wait-ui StoryCompleteWithItemsWindow\nwait 1\n"
        "wait-text body/txtDesc Your reward for Fast growth\n"
        "wait-text body/txtDesc2 Wheat and Corn grow 50% faster for 2\xC2\xA0h\n"
        "check-window StoryCompleteWithItemsWindow\nquit\n",
        90);
    ASSERT_EQ(played.Status, 0) << played.Output;
}

} // namespace
