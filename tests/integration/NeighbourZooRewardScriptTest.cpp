// A neighbour's zoo reward against the development server: the friends panel
// takes the player to Mira Hill's zoo, whose swings carry a reward for her
// friends; a tap on them takes it ("friendreward" with the swings, her uid and
// the zoo's area), and a second tap asks for nothing more.

#include "integration/ScreenScriptFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

class NeighbourZooRewardScriptTest : public ScreenScriptFixture {
protected:
    NeighbourZooRewardScriptTest() : ScreenScriptFixture("neighbour-zoo-reward", "neighbour-zoo-reward") {}
};

TEST_F(NeighbourZooRewardScriptTest, ATapOnTheMarkedAttractionTakesItsRewardOnce)
{
    Screen screen = LoadAt({1280, 720});
    GameInputScriptView view;
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "neighbour_zoo_reward.png";
    ASSERT_TRUE(Play(*screen.Host, view,
        "wait 1\ntap-ui buttons/friendsButton\nwait 1.5\ntap-ui Friends/inactiveBookmarks/0\nwait 1\n"
        "tap-ui FriendItemView/button\nwait 0.5\ntap-ui GoToFriendPanel/btnToZoo\nwait-object za_swings\nwait 1\n"
        "screenshot " + shot.string() + "\ntap-object za_swings\nwait 2\n"));
    ASSERT_TRUE(UntilAnswered([this] { return !Sent("friendreward").empty(); })) << "the swings' reward is asked for";
    const engine::json::Value sent = Sent("friendreward").front();
    EXPECT_EQ(sent.value("id", 0), 1042);
    EXPECT_EQ(sent.value("fid", ""), "9001");
    EXPECT_EQ(sent.value("areaid", 0), 999);

    ASSERT_TRUE(Play(*screen.Host, view, "tap-object za_swings\nwait 2\n"));
    EXPECT_EQ(Sent("friendreward").size(), 1U) << "taken once";
    EXPECT_TRUE(std::filesystem::exists(shot));
}

} // namespace
