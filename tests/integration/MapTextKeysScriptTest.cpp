// The built client against the development server, on the sample scenario
// "account-estate-dialogue": the second estate's record carries a name the
// player gave ("cat" is Biscuit), and the quest that follows the kitchen's
// opens the maid's dialogue, whose phrase names the cat by its key. Walking
// through the gate shows the phrase with the name put in its place.

#include "integration/FarmScriptRun.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(MapTextKeysScriptTest, AStoryDialogueShowsTheNameTheMapHoldsForItsKey)
{
    const FarmScriptRun::Played played = FarmScriptRun::PlayScenario("account-estate-dialogue",
        "wait-loaded\nwait 2\ntap-cell 18 66\nwait 1\nwait-loaded\n"
        "wait-text txtPhrase Welcome home! Biscuit the cat has waited for you by the door.\n"
        "check-window DialogueWindow\nquit\n",
        40);
    EXPECT_EQ(played.Status, 0) << played.Output;
}

} // namespace
