// The built client against the development server, played by an input script:
// the HUD's shop button opens the build shop, built from its templates, over
// the farm, and a screenshot shows it.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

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

} // namespace
