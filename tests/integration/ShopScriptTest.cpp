// The built client against the development server, played by an input script:
// the HUD's shop button opens the build shop, built from its templates, over
// the farm, and a screenshot shows it; a tap on the locked workers house's
// unlock buys the lock off alone, and the shop opens again on the entry, now for
// sale; a tab of two shop bookmarks shows both lists under buttons named after them.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

class ShopScriptTest : public ::testing::Test {
protected:
    ShopScriptTest() { _server.Start(); }

    DevServerProcess _server;
    FarmScriptRun _run{"shop"};
};

TEST_F(ShopScriptTest, TheShopButtonOpensTheBuildShop)
{
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "shop-open.png";
    std::string output;
    const int status = _run.Play(_server,
        "wait-loaded\nwait 1\ntap-ui shopButton\nwait 1.5\nscreenshot " + shot.string() + "\n"
        "quit\n",
        120, output);
    ASSERT_EQ(status, 0) << output;

    EXPECT_NE(output.find("[winOpen] win : ShopScreen"), std::string::npos) << output;
    EXPECT_EQ(output.find("Screen 'ShopScreen' not found"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(shot));
}

// The sample shop's workers house (entry 822) is locked by the story island
// and can be unlocked for 5 crystals.
TEST_F(ShopScriptTest, ATapOnAnUnlockBuysTheLockOffOnceAndTheShopShowsTheEntryForSale)
{
    std::string output;
    const int status = _run.Play(_server,
        "wait-loaded\nwait 1\ntap-ui shopButton\nwait 1.5\ntap-ui unlock_state/unlockTextField\nwait 3\n"
        "check-window ShopScreen\nwait-ui available_state\nquit\n",
        120, output);
    ASSERT_EQ(status, 0) << output;

    const std::vector<engine::json::Value> unlocks = FarmScriptRun::Sent(_server, "shop_unlock");
    ASSERT_EQ(unlocks.size(), 1u);
    EXPECT_EQ(unlocks.front().value("shopid", 0), 822) << unlocks.front().dump();
    const engine::json::Value saved = FarmScriptRun::SavedRecord(_server);
    EXPECT_FALSE(saved["shop"]["822"].contains("unlock")) << "the server lifted the lock";
    EXPECT_EQ(saved["items"].value("2", 0), 20) << "for its 5 crystals";
}

// The scenario's buildings tab holds two shop bookmarks: the buildings and the
// animal homes, where the chicken coop is sold.
class ShopTwoListsScriptTest : public ::testing::Test {
protected:
    ShopTwoListsScriptTest() { _server.Start(DevServerProcess::Options{{"--scenario", "buildings-sawmill"}, {}}); }

    DevServerProcess _server;
    FarmScriptRun _run{"shop-two-lists"};
};

TEST_F(ShopTwoListsScriptTest, ATabOfTwoBookmarksSwitchesBetweenItsListsByTheirNamedButtons)
{
    std::string output;
    const int status = _run.Play(_server,
        "wait-loaded\nwait 1\ntap-ui shopButton\nwait 1.5\n"
        "wait-text activeSubTab0 Buildings\nwait-text subTab1 Animal homes\ncheck-window ShopScreen\n"
        "tap-ui subTab1\nwait 1\nwait-text ShopScreen/Content/shop/title Animal homes\n"
        "wait-text nameTextField Chicken coop\ncheck-window ShopScreen\nquit\n",
        60, output);
    EXPECT_EQ(status, 0) << output;
}

} // namespace
