// The airship's item search on its sample scenario against the development
// server: an order of the board asks for fair ribbons, which only the airship
// takes; a tap on the order's goods leads to the airship, whose window opens
// with the search tutorial telling, in words, where the ribbons come from.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(AirshipSearchTutorScriptTest, TheOrdersGoodsLeadToTheAirshipWhoseWindowTellsWhereTheyComeFrom)
{
    DevServerProcess server;
    server.Start({{"--scenario", "tutorials-airship-search"}, {}});
    const FarmScriptRun run("airship-search-tutor");
    std::string output;
    const int status = run.Play(server,
        "wait-loaded\nwait 2\ntap-ui buttons/btnCar\nwait-ui row0\nwait 1\ntap-ui row0\n"
        "wait-text description Make this on your farm, then load it on the airship for the fair.\nwait 1\n"
        "check-window AirshipItemSearchWindowTutor\nquit\n",
        60, output);
    ASSERT_EQ(status, 0) << output;
    EXPECT_LT(output.find("[winOpen] win : AirshipWindow"), output.find("[winOpen] win : AirshipItemSearchWindowTutor")) << output;
}

} // namespace
