// The built client against the development server, played by an input
// script: on the stock farm, zoomed out to the restorer's car in the far
// corner, a tap on him opens his exchange; its first order's button hands over
// 2 corn for 50 coins ("estate2_restorer_order_end" with the order's id), and
// the server's saved record follows: the corn taken, the coins paid, the order
// ended. In Russian, the longest of the three, the exchange still reads whole.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"
#include "engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int COINS = 1;
constexpr int CORN = 11;

// The stock farm zoomed out to the restorer in its far corner, tapped.
const std::string TO_THE_RESTORER = "wait-loaded\nwait 1\npinch 640 360 600 100 1\nwait 1\npinch 640 360 600 100 1\nwait 1\n"
                                    "drag-cells 21 70 24 67 0.5\nwait 1\ntap-cell 12 83\n"
                                    "wait-ui itemContent/EstateRestorerWindowElement/btn\nwait 1\n";

TEST(EstateRestorerScriptTest, HisExchangesFirstOrderTakesItsItemsAndPaysWhatItGives)
{
    DevServerProcess server;
    server.Start();
    const FarmScriptRun run{"estate-restorer"};
    std::string output;
    const int status = run.Play(server,
        TO_THE_RESTORER +
        // The locked bench order tells what the bench is.
        "wait-text entContent/EstateRestorerWindowElement/itemDesc A wooden bench to sit on among the flowers.\n"
        "tap-ui itemContent/EstateRestorerWindowElement/btn\nwait 3\nquit\n",
        90, output);
    ASSERT_EQ(status, 0) << output;

    const std::vector<engine::json::Value> served = FarmScriptRun::Sent(server, "estate2_restorer_order_end");
    ASSERT_EQ(served.size(), 1U);
    EXPECT_EQ(served[0].value("id", 0), 1) << served[0].dump();
    const engine::json::Value record = FarmScriptRun::SavedRecord(server);
    EXPECT_EQ(record["items"].value(std::to_string(CORN), -1), 6);
    EXPECT_EQ(record["items"].value(std::to_string(COINS), -1), 1550);
    EXPECT_EQ(record["estate2"]["restorer"]["orders"]["1"].value("end", 0), 1);
}

// Russian runs longest: its orders' names and three-line descriptions still
// keep apart on the smaller screen.
TEST(EstateRestorerScriptTest, TheExchangeReadsWholeInRussianOnTheSmallerScreen)
{
    render_test::ScopedEnv language{"LC_ALL", "ru_RU.UTF-8"};
    DevServerProcess server;
    server.Start();
    const FarmScriptRun run{"estate-restorer-ru"};
    std::string output;
    const int status = run.Play(server, TO_THE_RESTORER + "check-window EstateRestorerWindow\nquit\n", 90, output,
        {"--size", "1024x768"});
    EXPECT_EQ(status, 0) << output;
}

} // namespace
