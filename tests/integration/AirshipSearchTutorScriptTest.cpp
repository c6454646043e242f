// The airship's item search on its sample scenario against the development
// server: an order of the board asks for fair ribbons, which only the airship
// takes; a tap on the order's goods leads to the airship, whose window opens
// with the search tutorial telling, in words, where the ribbons come from.

#include "integration/FarmScriptRun.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(AirshipSearchTutorScriptTest, TheOrdersGoodsLeadToTheAirshipWhoseWindowTellsWhereTheyComeFrom)
{
    const FarmScriptRun::Played played = FarmScriptRun::PlayScenario("tutorials-airship-search",
        "wait-loaded\nwait 2\ntap-ui buttons/btnCar\nwait-ui row0\nwait 1\ntap-ui row0\n"
        "wait-text description Make this on your farm, then load it on the airship for the fair.\nwait 1\n"
        "check-window AirshipItemSearchWindowTutor\nquit\n",
        60);
    ASSERT_EQ(played.Status, 0) << played.Output;
    EXPECT_LT(played.Output.find("[winOpen] win : AirshipWindow"), played.Output.find("[winOpen] win : AirshipItemSearchWindowTutor"))
        << played.Output;
}

} // namespace
