// The HUD's story energy counter against the development server: with the
// energy spent, the story island's counter shows 0 of 20, the time to the next
// unit and the refill offer with the price of what is missing, whose confirmed
// tap fills the counter.

#include "integration/FarmScriptRun.h"

#include <gtest/gtest.h>

namespace {

TEST(EnergyDisplayScriptTest, AnEmptyCounterOnTheIslandOffersAndBuysTheRefillOfWhatIsMissing)
{
    const FarmScriptRun::Played played = FarmScriptRun::PlayScenario("story-energy-empty",
        "wait-loaded\nwait 1\ntap-ui btnMap\nwait 1.5\ntap-ui story_chapter_1/buttons/pin_1\nwait 1\nwait-loaded\n"
        "wait-text EnergyDisplay/slider/energyAmount 0 / 20\n"
        "wait-text refillGroup/buttonRefill/refillPrice/count 10\n"
        "wait-text refillGroup/refillText Restore\nwait 1\n"
        // The refill takes a confirmed tap: the second within the confirmation time buys it.
        "tap-ui refillGroup/buttonRefill\nwait 0.3\ntap-ui refillGroup/buttonRefill\n"
        "wait-text EnergyDisplay/slider/energyAmount 20\nquit\n",
        90);
    EXPECT_EQ(played.Status, 0) << played.Output;
}

} // namespace
