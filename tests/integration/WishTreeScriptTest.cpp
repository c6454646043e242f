// The built client against the development server, played by an input script:
// a tap on the sample farm's wish tree opens its window with the tutor page on
// top, the page closes once it may, and a tap on the first gift chooses it
// with "wish_tree_select", which the server keeps.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class WishTreeScriptTest : public ::testing::Test {
protected:
    WishTreeScriptTest() { _server.Start(); }

    DevServerProcess _server;
    FarmScriptRun _run{"wish-tree"};
};

// The wish tree (object 810, on cells 23..24 x 70..71) stands in sight as the
// farm opens; its gifts are drawn without boxes, the first one holding five
// crystals.
TEST_F(WishTreeScriptTest, ATapOnTheFirstGiftChoosesItOnTheServer)
{
    std::string output;
    const int status = _run.Play(_server, "wait-loaded\nwait 1\n"
                            "tap-object wish_tree\nwait 3\n"
                            "tap-ui WishTreeWindowTutor/Content/Panel/backBtn\nwait 1\n"
                            "tap-ui giftsRect/gift1\nwait 2\nquit\n",
        60, output);
    ASSERT_EQ(status, 0) << output;
    const std::vector<std::string> commands = FarmScriptRun::Commands(_server);
    EXPECT_NE(std::find(commands.begin(), commands.end(), "wish_tree_select"), commands.end()) << output;

    const engine::json::Value record = FarmScriptRun::SavedRecord(_server);
    EXPECT_EQ(record["wish_tree"]["1"]["810"].value("selected", std::string("none")), "1") << output;
    EXPECT_EQ(record["flash"].value("tutor_wish_tree_window", 0), 1) << "the tutor page is seen once";
}

} // namespace
