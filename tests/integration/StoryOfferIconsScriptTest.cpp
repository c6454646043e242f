// The story events' icons in the HUD's left column, played by input scripts:
// on the stock sample the circus, with a reward to take, says so in a bubble
// that slides out beside the column once the player pages to it; and the
// story events' icons carry their event's name where their picture is missing.

#include "integration/FarmScriptRun.h"
#include "integration/HudOfferIcons.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr const char* COLUMN = "panelLeft";

std::string IconPart(const std::string& icon, const std::string& part)
{
    return std::string(COLUMN) + "/Viewport/ScrollContent/" + icon + "/" + part;
}

TEST(StoryOfferIconsScriptTest, TheCircusTellsOfItsRewardInABubbleBesideTheColumn)
{
    // The bubble is shown only while it is out: at rest it waits hidden behind its icon.
    const FarmScriptRun::Played played = FarmScriptRun::PlayScenario("",
        "wait-loaded\n" + hud_offers::ShowIcon(COLUMN, "StoryOfferIconCircus") + "wait-text "
            + IconPart("StoryOfferIconCircus", "progressGO/arrow/text") + " Well done, keep going!\nquit\n",
        60);
    ASSERT_EQ(played.Status, 0) << played.Output;
}

TEST(StoryOfferIconsScriptTest, EachStoryEventsIconIsNamedAfterItsEvent)
{
    const struct {
        const char* Scenario;
        const char* Icon;
        const char* Name;
    } events[] = {
        {"workshop", "StoryOfferIconMeta1", "Workshop"},
        {"story-zoo", "OfferIconMeta2", "Zoo"},
    };
    for (const auto& event : events) {
        const FarmScriptRun::Played played = FarmScriptRun::PlayScenario(event.Scenario,
            "wait-loaded\n" + hud_offers::ShowIcon(COLUMN, event.Icon) + "wait-text "
                + IconPart(event.Icon, "button/image") + " " + event.Name + "\nquit\n",
            60);
        EXPECT_EQ(played.Status, 0) << event.Scenario << "\n" << played.Output;
    }
}

} // namespace
