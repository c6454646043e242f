// The railway station in a timed skin, played by an input script on the
// "buildings-train-skin" scenario: the HUD's train button opens the station,
// whose title bar wears the skin's own badge and names the skin.

#include "integration/FarmScriptRun.h"

#include <gtest/gtest.h>

namespace {

TEST(TrainSkinScriptTest, TheStationWearsItsSkinsBadgeAndName)
{
    const FarmScriptRun::Played played = FarmScriptRun::PlayScenario("buildings-train-skin",
        "wait-loaded\nwait 1\ntap-ui btnTrain\n"
        "wait-text TrainOrdersScreen/Content/Panel/skinContainer/skin_train_steam Steam\n"
        "wait-text TrainOrdersScreen/Content/Panel/screenName Steam train\n"
        "check-window TrainOrdersScreen\nquit\n",
        60);
    EXPECT_EQ(played.Status, 0) << played.Output;
}

} // namespace
