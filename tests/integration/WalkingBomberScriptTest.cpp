// The walking demolition man of the "offers-bomber" scenario, played by a
// player: a tap on him opens his information, and closing it the first time
// moves his offer on a step on the wire; once read, his information is only
// shown again and nothing more is sent. Land bought while he runs
// ("offers-bomber-free-land") he clears of its obstacles for free, after a
// window that sums what their removal would have cost.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Tapped where he is drawn: once read, he walks the roads.
constexpr const char* READ_HIS_INFORMATION = "tap-object pers_bomber\n"
                                             "wait-ui OfferBomber2Window/Content/Panel/_closeButton\nwait 1\n"
                                             "tap-ui OfferBomber2Window/Content/Panel/_closeButton\nwait 2\n";

TEST(WalkingBomberScriptTest, OnlyTheFirstReadingOfHisInformationMovesTheOfferOn)
{
    DevServerProcess server;
    server.Start({{"--scenario", "offers-bomber"}, {}});
    const FarmScriptRun run("walking-bomber");
    std::string output;
    const int status = run.Play(server,
        // The field beside him brings him into sight.
        std::string("wait-loaded\nwait 1\ntap-cell 22 63\nwait 2\n") + READ_HIS_INFORMATION + READ_HIS_INFORMATION + "quit\n", 60,
        output);
    ASSERT_EQ(status, 0) << output;
    const auto steps = FarmScriptRun::Sent(server, "actionstep");
    ASSERT_EQ(steps.size(), 1U) << output;
    EXPECT_EQ(steps.front().value("aid", 0), 503) << "the sample's bomber offer";
    EXPECT_EQ(FarmScriptRun::SavedRecord(server)["action"]["503"].value("stp", 0), 1);
}

TEST(WalkingBomberScriptTest, LandBoughtWhileHeRunsIsClearedOfItsObstaclesForFree)
{
    DevServerProcess server;
    server.Start({{"--scenario", "offers-bomber-free-land"}, {}});
    const FarmScriptRun run("walking-bomber-land");
    std::string output;
    const int status = run.Play(server,
        "wait-loaded\nwait 1\npinch 640 400 500 100 1\nwait 1\ntap-cell 35 77\nwait 1.5\ntap-ui _btnBuy\n"
        "wait-ui OfferBomber2Window/Content/Panel/_buyButton\nwait 1.5\ncheck-window OfferBomber2Window\n"
        // Two rocks (20 coins each) and a fir (10) cost one sum of coins.
        "wait-text OfferBomber2Window/Content/Panel/_itemsPanel 50\n"
        "tap-ui OfferBomber2Window/Content/Panel/_buyButton\nwait 4\nquit\n",
        90, output);
    ASSERT_EQ(status, 0) << output;
    const engine::json::Value saved = FarmScriptRun::SavedRecord(server);
    EXPECT_EQ(saved["items"].value("1", 0), 1000) << "only the land's 500 coins are paid";
    for (const auto& row : saved["maps"]["1"]["map"]) {
        const int id = row[0].get<int>();
        EXPECT_TRUE(id < 2001 || id > 2003) << "obstacle " << id << " is cleared off the bought land";
    }
}

} // namespace
