// The built client against the development server, played by an input script:
// a tap on a free field of the sample farm opens the planting panel, a drag of
// the wheat cell across the three free fields plants each of them, the crops
// grow on the game clock, and the panel's harvest tool brings them into the
// silo, by a tap for the tapped field and by a sweep for the other two. The
// server's saved record follows each command.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class PlantingPanelScriptTest : public ::testing::Test {
protected:
    static constexpr int WHEAT = 10;
    static constexpr int SAMPLE_WHEAT = 12;

    // The crops grow untouched: the beginner's idle hint would move the camera
    // off the fields. Wheat grows in 20 s instead of the catalogue's two
    // minutes, which the run waited out in real time; the server still refuses
    // a harvest before the crop is ripe.
    PlantingPanelScriptTest()
    {
        _server.Start({{"--scenario", "buildings-quick-wheat"}, {}});
    }

    DevServerProcess _server;
    FarmScriptRun _run{"planting-panel"};
};

// The free fields 9, 8 and 7 stand in a column on cells 21..22 x 67..62, down
// to the right on the screen, behind them the order car; each is tapped on its
// own cell. A tap on a field centres the camera on it, with the field's middle
// at (640, 390), the next one down the column 120 right and 60 lower, and the
// panel above: the wheat cell at (500, 210), the harvest tool at (640, 247).
// The drags from the panel's cell and tool onto the map have no form by name
// and cell. The drag from field 9's cell runs down across the three fields;
// wheat grows in 20 s; a tap of the tool harvests field 9, and the tool of
// field 8's panel sweeps over fields 8 and 7.

TEST_F(PlantingPanelScriptTest, SeedsDraggedOverThreeFieldsGrowAndAreHarvestedIntoTheSilo)
{
    std::string output;
    const int status = _run.Play(_server, "wait-loaded\nwait 1\n"
                            "tap-cell 22 67\nwait 1\n"
                            "drag 500 210 850 530 2.0\nwait 22\n"
                            "tap-cell 22 67\nwait 1\ntap-ui PlantingPanel/collect\nwait 1\n"
                            "tap-cell 22 65\nwait 1\ndrag 640 247 800 480 1.5\nwait 2\nquit\n",
        80, output);
    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("[panelOpen] panel : PlantingPanel"), std::string::npos) << output;

    // Each "contrstrt" took one wheat and each "contrend" gave two, and no
    // field can be harvested before it was planted: three of each.
    const engine::json::Value record = FarmScriptRun::SavedRecord(_server);
    EXPECT_EQ(record["items"].value(std::to_string(WHEAT), -1), SAMPLE_WHEAT - 3 + 3 * 2);
    for (const char* field : {"7", "8", "9"}) {
        const engine::json::Value& object = record["maps"]["1"]["objects"][field];
        const bool busy = object.contains("slot") && !object["slot"].empty() && object["slot"][0].value("cid", 0) != 0;
        EXPECT_FALSE(busy) << "field " << field << " is empty again";
    }
}

} // namespace
