// The built client against the development server, played by an input script:
// the player leaves the sample farm alone until the idle help points its hand
// at something worth doing, and quits while the hand shows; the client ends
// cleanly.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class IdleHintQuitScriptTest : public ::testing::Test {
protected:
    // A short idle period: the hand shows from about 6 s after the map loads and stays 4 s.
    IdleHintQuitScriptTest()
    {
        _server.Start({{"--scenario", "tutorials-idle-hint"}, {}});
    }

    DevServerProcess _server;
    FarmScriptRun _run{"idle-hint-quit"};
};

TEST_F(IdleHintQuitScriptTest, AQuitWhileTheIdleHandShowsEndsTheClientCleanly)
{
    std::string output;
    const int status = _run.Play(_server, "wait-loaded\nwait 6.5\nquit\n", 90, output, {"--log-level", "debug"});
    EXPECT_EQ(status, 0) << output;
    EXPECT_NE(output.find("[IdleController] OnFarmIdle"), std::string::npos) << output;
    EXPECT_EQ(output.find("tweens need a running application"), std::string::npos) << output;
}

} // namespace
