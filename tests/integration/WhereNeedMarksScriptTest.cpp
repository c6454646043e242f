// The built client against the development server, played by an input script:
// on the sample farm the airship fair's first order and the second estate's
// postman both ask for wheat, so the planting panel of a free field shows
// their marks beside the wheat, next to the car's and the train's.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(WhereNeedMarksScriptTest, ThePlantingPanelMarksWheatForTheAirshipAndThePostman)
{
    DevServerProcess server;
    server.Start();
    FarmScriptRun run{"where-need-marks"};
    std::string output;
    // A wait for a mark that never shows ends the run with a failure naming it.
    const int status = run.Play(server, "wait-loaded\nwait 1\n"
                                        "tap-cell 22 67\nwait-ui PlantingPanel\n"
                                        "wait-ui item0/deliveryPanel/car\nwait-ui item0/deliveryPanel/train\n"
                                        "wait-ui item0/deliveryPanel/zip\nwait-ui item0/deliveryPanel/postman\nquit\n",
        30, output);
    EXPECT_EQ(status, 0) << output;
}

} // namespace
