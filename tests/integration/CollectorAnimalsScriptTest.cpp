// The collector houses beside the dogs' on a farm the player plays: the
// scenario's squirrels house is full, so a tap collects its peanuts on the
// wire; the hedgehogs house still has room, so a tap opens its production;
// the glade and the bush tell what they hold from the server's own section,
// and the honey flower that a neighbour has helped grows a level when tapped.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Out of the camera's opening view, where every house and target is in sight;
// a tap on an empty cell closes the panel before the next.
constexpr const char* ZOOM_OUT = "pinch 640 360 600 300 1\nwait 1\n";
constexpr const char* CLOSE = "tap-cell 30 80\nwait 0.5\n";

TEST(CollectorAnimalsScriptTest, EachHouseAnswersItsTapAndEachTargetTellsWhatItHolds)
{
    DevServerProcess server;
    server.Start({{"--scenario", "buildings-collector-animals"}, {}});
    const FarmScriptRun run("collector-animals");
    std::string output;
    const std::string script = std::string("wait-loaded\nwait 1\n") + ZOOM_OUT +
        "tap-cell 14 73\nwait-ui MushroomProduction\n" + CLOSE +
        "tap-cell 12 70\nwait-text HoneyLeftPanel/text Mushrooms left: 3\n" + CLOSE +
        "tap-cell 23 74\nwait-text HoneyLeftPanel/text Peanuts left: 3\n" + CLOSE +
        "tap-cell 17 67\nwait 1\n" + CLOSE +
        "tap-cell 22 76\nwait 2\nquit\n";
    const int status = run.Play(server, script, 90, output);
    ASSERT_EQ(status, 0) << output;
    EXPECT_EQ(FarmScriptRun::Sent(server, "squirrelspeanuts").size(), 1U) << output;
    EXPECT_TRUE(FarmScriptRun::Sent(server, "hedgehogsmushrooms").empty()) << "nothing of the hedgehogs was ready";
    const auto upgrades = FarmScriptRun::Sent(server, "objupgr");
    ASSERT_EQ(upgrades.size(), 1U) << "the flower the neighbour helped grows instead of opening its panel";
    EXPECT_EQ(upgrades.front().value("id", 0), 1101);
}

} // namespace
