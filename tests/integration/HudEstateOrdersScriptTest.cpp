// The HUD's estate helicopter button against the development server: on the
// first estate it opens the orders window.

#include "integration/FarmScriptRun.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(HudEstateOrdersScriptTest, TheFirstEstatesOrdersButtonOpensTheOrdersWindow)
{
    const FarmScriptRun::Played played = FarmScriptRun::PlayScenario("account-estate-speed-up",
        "wait-loaded\nwait 2\ntap-cell 18 66\nwait 1\nwait-loaded\nwait 2\n"
        "tap-ui buttons/btnEstateHelicopter\nwait-ui OrdersHelicopterWindow\nwait 1\nquit\n",
        90);
    EXPECT_EQ(played.Status, 0) << played.Output;
}

} // namespace
