// The built client against the development server, played by an input
// script: the film event (the fifth meta event) whose waiting stage rewards a
// bench. Its reward window comes first; then the stage ends on the server, the
// bench goes to the storage and one shop opens on it there; closing the shop
// without placing the bench ends the reward.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

constexpr int FILM_EVENT = 1631;
constexpr int BENCH = 400;

class FilmEventRewardScriptTest : public ::testing::Test {
protected:
    FilmEventRewardScriptTest() { _server.Start({{"--scenario", "story-elephant-building-reward"}, {}}); }

    DevServerProcess _server;
    FarmScriptRun _run{"film-event-reward"};
};

} // namespace

TEST_F(FilmEventRewardScriptTest, ABuildingRewardGoesToTheStorageWhereOneShopOpensOnIt)
{
    const std::filesystem::path shop = std::filesystem::temp_directory_path() / "farm-film-building-reward.png";
    std::filesystem::remove(shop);
    std::string output;
    const int status = _run.Play(_server,
        "wait-loaded\nwait-ui btnContinue\nwait 1\ntap-ui btnContinue\nwait 1\ntap-ui btnContinue\nwait 2\n"
        "tap-ui tabRewards\nwait 2\ntap-ui takeRewardButton\nwait-ui btnOk\nwait 1\ntap-ui btnOk\n"
        "wait-text title Storage\nwait 1\nscreenshot " + shop.string() + "\ntap-ui btnClose\nwait 2\nquit\n",
        120, output);
    ASSERT_EQ(status, 0) << output;

    const auto ended = FarmScriptRun::Sent(_server, "story_action_task_end");
    ASSERT_EQ(ended.size(), 1U) << output;
    EXPECT_EQ(ended[0]["aid"], FILM_EVENT);
    EXPECT_EQ(ended[0]["task"], 2);
    EXPECT_EQ(FarmScriptRun::SavedRecord(_server)["store"].value(std::to_string(BENCH), 0), 1) << "the bench is stored";
    const std::string opened = "[winOpen] win : ShopScreen";
    const std::size_t first = output.find(opened);
    ASSERT_NE(first, std::string::npos) << output;
    EXPECT_EQ(output.find(opened, first + 1), std::string::npos) << "one shop\n" << output;
    EXPECT_TRUE(FarmScriptRun::Sent(_server, "story_action_end").empty()) << "a stage is still to come";
    EXPECT_EQ(output.find("Unhandled rejection"), std::string::npos) << output;
}
