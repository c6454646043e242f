// The built client against the development server, played by an input
// script: a meta event whose waiting task rewards a bench. Taking it ends the
// task on the server, the bench goes to the storage and one shop opens on it
// there; closing the shop without placing the bench ends the reward. The
// tiger event opens the shop at once, the film event after its reward window.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"
#include "integration/HudOfferIcons.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

constexpr int BENCH_TIGER_EVENT = 910;
constexpr int BENCH_FILM_EVENT = 1631;
constexpr int STORED_BENCH = 400;

class MetaEventBuildingRewardScriptTest : public ::testing::Test {
protected:
    // Plays the scenario up to the reward's tap, then to the shop and its close,
    // and checks the task's end, the stored bench and the one shop.
    void TakeTheBench(const std::string& scenario, const std::string& toTheReward, int event, int task)
    {
        _server.Start({{"--scenario", scenario}, {}});
        const std::filesystem::path shot = std::filesystem::temp_directory_path() / ("farm-" + scenario + ".png");
        std::filesystem::remove(shot);
        std::string output;
        const int status = _run.Play(_server,
            "wait-loaded\n" + toTheReward + "wait-text title Storage\nwait 1\nscreenshot " + shot.string()
                + "\ntap-ui btnClose\nwait 2\nquit\n",
            120, output);
        ASSERT_EQ(status, 0) << output;

        const auto ended = FarmScriptRun::Sent(_server, "story_action_task_end");
        ASSERT_EQ(ended.size(), 1U) << output;
        EXPECT_EQ(ended[0]["aid"], event);
        EXPECT_EQ(ended[0]["task"], task);
        EXPECT_EQ(FarmScriptRun::SavedRecord(_server)["store"].value(std::to_string(STORED_BENCH), 0), 1) << "the bench is stored";
        const std::string opened = "[winOpen] win : ShopScreen";
        const std::size_t first = output.find(opened);
        ASSERT_NE(first, std::string::npos) << output;
        EXPECT_EQ(output.find(opened, first + 1), std::string::npos) << "one close leaves the farm\n" << output;
        EXPECT_TRUE(FarmScriptRun::Sent(_server, "story_action_end").empty()) << "tasks are still to come";
        EXPECT_EQ(output.find("Unhandled rejection"), std::string::npos) << output;
    }

    DevServerProcess _server;
    FarmScriptRun _run{"meta-event-building-reward"};
};

} // namespace

TEST_F(MetaEventBuildingRewardScriptTest, TheTigerEventsBuildingRewardOpensOneShopOnItInTheStorage)
{
    TakeTheBench("story-tiger-building-reward",
        "wait 2\n" + hud_offers::TapIcon("panelLeft", "OfferIconMeta6")
            + "wait-ui Panel/tabs/tabRewards\nwait 1.5\ntap-ui Panel/tabs/tabRewards\nwait 1.5\n"
              "tap-ui pageRewards/takeRewardButton\n",
        BENCH_TIGER_EVENT, 1);
}

TEST_F(MetaEventBuildingRewardScriptTest, TheFilmEventsBuildingRewardOpensOneShopOnItAfterItsRewardWindow)
{
    TakeTheBench("story-elephant-building-reward",
        "wait-ui btnContinue\nwait 1\ntap-ui btnContinue\nwait 1\ntap-ui btnContinue\nwait 2\n"
        "tap-ui tabRewards\nwait 2\ntap-ui takeRewardButton\nwait-ui btnOk\nwait 1\ntap-ui btnOk\n",
        BENCH_FILM_EVENT, 2);
}
