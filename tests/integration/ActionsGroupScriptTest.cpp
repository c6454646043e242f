// The built client against the development server in the sample scenario
// "offer-groups", where the server groups three offers of the right column
// and hides them from it: the column shows the actions button in their place,
// and the button's overlay shows the offers' windows one at a time, its arrows
// stepping round them. Headless screenshot of the first page.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

class ActionsGroupScriptTest : public ::testing::Test {
protected:
    ActionsGroupScriptTest() { _server.Start({{"--scenario", "offer-groups"}, {}}); }

    DevServerProcess _server;
    FarmScriptRun _run{"offer-groups"};
};

TEST_F(ActionsGroupScriptTest, TheActionsButtonOpensAnOverlayThatPagesTheGroupedOffers)
{
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "actions-group-overlay.png";
    std::filesystem::remove(shot);
    const std::string button = "panelRight/Viewport/ScrollContent/actionsGroup/button";
    std::string output;
    const int status = _run.Play(_server,
        "wait-loaded\nwait 3\n"
        "tap-ui-until panelRight/BtnDown " + button + "\n"
        "tap-ui " + button + "\n"
        "wait-ui ActionsGroupScreen/right\nwait 2\n"
        "screenshot " + shot.string() + "\n"
        "tap-ui ActionsGroupScreen/right\nwait 2\n"
        "tap-ui ActionsGroupScreen/right\nwait 2\n"
        "tap-ui ActionsGroupScreen/right\nwait 2\n"
        "wait-ui ActionsGroupScreen/left\nquit\n",
        120, output);
    ASSERT_EQ(status, 0) << output;
    EXPECT_TRUE(std::filesystem::exists(shot));
}

} // namespace
