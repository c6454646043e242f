// A train box's goods, played by an input script on the "buildings-train-skin"
// scenario (the railway station built): the station's first box opens its
// panel, and a tap on the goods' picture there leads to where they grow, the
// station closing and a field's planting panel opening.

#include "integration/FarmScriptRun.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TrainBoxSearchScriptTest, TheBoxPanelsPictureLeadsToWhereItsGoodsGrow)
{
    const FarmScriptRun::Played played = FarmScriptRun::PlayScenario("buildings-train-skin",
        "wait-loaded\nwait 1\ntap-ui btnTrain\nwait-ui row0/wagons/box0/btn\nwait 1\n"
        "tap-ui row0/wagons/box0/btn\nwait-ui infoPanel/iconButton\nwait 0.5\n"
        "tap-ui infoPanel/iconButton\nwait-ui PlantingPanel\nquit\n",
        60);
    ASSERT_EQ(played.Status, 0) << played.Output;
    const std::size_t closed = played.Output.find("[winClose] win : TrainOrdersScreen");
    ASSERT_NE(closed, std::string::npos) << played.Output;
    EXPECT_NE(played.Output.find("[panelOpen] panel : PlantingPanel", closed), std::string::npos) << played.Output;
}

} // namespace
