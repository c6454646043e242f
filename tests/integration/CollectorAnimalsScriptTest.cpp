// The collector houses beside the dogs' on a farm the player plays: the
// scenario's squirrels house is full, so a tap collects its peanuts on the
// wire; the hedgehogs house still has room, so a tap opens its production;
// the glade and the bush tell what they hold from the server's own section,
// and the honey flower that a neighbour has helped grows a level when tapped.
// The dogs house, with nothing gathered, opens its panel, whose first cell
// sells the next dog until the house's level allows no more.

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

class CollectorAnimalsScriptTest : public ::testing::Test {
protected:
    CollectorAnimalsScriptTest() { _server.Start({{"--scenario", "buildings-collector-animals"}, {}}); }

    // Plays the taps after loading and zooming out; the run's output, checked to end well.
    std::string Play(const char* name, const std::string& taps, int seconds)
    {
        std::string output;
        const int status = FarmScriptRun(name).Play(_server, std::string("wait-loaded\nwait 1\n") + ZOOM_OUT + taps, seconds, output);
        EXPECT_EQ(status, 0) << output;
        return output;
    }

    DevServerProcess _server;
};

TEST_F(CollectorAnimalsScriptTest, EachHouseAnswersItsTapAndEachTargetTellsWhatItHolds)
{
    const std::string output = Play("collector-animals",
        std::string("tap-cell 14 73\nwait-ui MushroomProduction\n") + CLOSE +
            "tap-cell 12 70\nwait-text HoneyLeftPanel/text Mushrooms left: 3\n" + CLOSE +
            "tap-cell 23 74\nwait-text HoneyLeftPanel/text Peanuts left: 3\n" + CLOSE +
            "tap-cell 17 67\nwait 1\n" + CLOSE +
            "tap-cell 22 76\nwait 2\nquit\n",
        90);
    EXPECT_EQ(FarmScriptRun::Sent(_server, "squirrelspeanuts").size(), 1U) << output;
    EXPECT_TRUE(FarmScriptRun::Sent(_server, "hedgehogsmushrooms").empty()) << "nothing of the hedgehogs was ready";
    const auto upgrades = FarmScriptRun::Sent(_server, "objupgr");
    ASSERT_EQ(upgrades.size(), 1U) << "the flower the neighbour helped grows instead of opening its panel";
    EXPECT_EQ(upgrades.front().value("id", 0), 1101);
}

// The house's level allows three dogs and the player has one: the cell sells
// two and then stands disabled, so the third tap sends nothing.
TEST_F(CollectorAnimalsScriptTest, TheDogsHousesCellSellsDogsUpToItsLevelsLimit)
{
    const std::string output = Play("collector-animals-dogs",
        "tap-cell 28 64\nwait-ui TruffelProduction\nwait 1\n"
        "tap-ui items/item0\nwait 1\ntap-ui items/item0\nwait 1\ntap-ui items/item0\nwait 1.5\nquit\n",
        60);
    EXPECT_EQ(FarmScriptRun::Sent(_server, "dogsbuy").size(), 2U) << output;
    const engine::json::Value record = FarmScriptRun::SavedRecord(_server);
    EXPECT_EQ(record["dogs"].value("dogs", 0), 3);
    EXPECT_EQ(record["items"].value("1", 0), 1200) << "the second dog's 300 coins";
}

} // namespace
