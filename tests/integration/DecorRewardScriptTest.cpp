// The decoration reward of its sample scenario, played against the
// development server: a tap on the bench takes the reward it holds through
// "decor_reward", which the server pays, counts and saves.

#include "integration/DevServerProcess.h"
#include "integration/DevServerWire.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

TEST(DecorRewardScriptTest, TheBenchsRewardIsTakenOnTheServer)
{
    DevServerProcess server;
    server.Start({{"--scenario", "buildings-decor-reward"}, {}});
    std::ifstream sample(server.DataFolder() / "player.json");
    const int coins = devserver_wire::Json::parse(sample)["items"].value("1", 0);
    const FarmScriptRun run("decor-reward");
    std::string output;
    const int status = run.Play(server,
        "wait-loaded\nwait 3\n"
        "wait-object decor_bench\ntap-object decor_bench\nwait 3\nquit\n",
        90, output);
    ASSERT_EQ(status, 0) << output;

    const std::vector<engine::json::Value> sent = FarmScriptRun::Sent(server, "decor_reward");
    ASSERT_EQ(sent.size(), 1u) << output;
    EXPECT_EQ(sent[0].value("id", 0), 6);
    EXPECT_EQ(sent[0].value("areaid", 0), 1);
    const engine::json::Value record = FarmScriptRun::SavedRecord(server);
    EXPECT_EQ(record["maps"]["1"]["decor_reward"]["6"].value("cnt", 0), 2) << "the take is counted";
    EXPECT_EQ(record["items"].value("1", 0), coins + 20) << "and paid";
}

} // namespace
