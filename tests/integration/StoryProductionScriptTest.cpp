// The built client against the development server, played by an input script
// on the sample scenario "story-production-run": the story island's workbench
// (object 7, two slots) makes twenty coins of two shovels, island items the
// player holds four of. From the island the player taps the workbench, taps its
// contract, double-taps the running slot's speed-up, taps the workbench to
// collect and double-taps the view's slot purchase. Each step is one of the
// island's own production commands, and the server's saved record follows.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

namespace {

class StoryProductionScriptTest : public ::testing::Test {
protected:
    static constexpr int ISLAND = 101;
    static constexpr int WORKBENCH = 7;
    static constexpr int SHOVEL = 70;
    static constexpr int COINS = 1;
    static constexpr int CRYSTALS = 2;

    StoryProductionScriptTest() { _server.Start({{"--scenario", "story-production-run"}, {}}); }

    std::vector<engine::json::Value> Sent(const std::string& action) const { return FarmScriptRun::Sent(_server, action); }

    DevServerProcess _server;
    FarmScriptRun _run{"story-production"};
};

TEST_F(StoryProductionScriptTest, TheWorkbenchRunsFinishesCollectsAndBuysASlotWithTheIslandsCommands)
{
    const std::int64_t before = std::time(nullptr);
    std::string output;
    const int status = _run.Play(_server,
        "wait-loaded\nwait 1\n"
        "tap-ui btnMap\nwait 1.5\ntap-ui story_chapter_1/buttons/pin_1\nwait 6\n"
        "tap-cell 6 4\nwait-ui contracts/contract0\nwait 1\n"
        "tap-ui contracts/contract0\nwait 1\n"
        "tap-ui activeSlot/speedupButton\nwait 0.3\ntap-ui activeSlot/speedupButton\nwait 1\n"
        "tap-cell 6 4\nwait 2\n"
        "tap-cell 6 4\nwait-ui buyMore\nwait 1\ntap-ui buyMore\nwait 0.3\ntap-ui buyMore\nwait 2\nquit\n",
        90, output);
    ASSERT_EQ(status, 0) << output;
    const std::int64_t after = std::time(nullptr);

    struct Expected {
        const char* action;
        std::vector<std::pair<const char*, int>> keys;
    };
    const std::vector<Expected> commands = {
        {"story_start_contract", {{"id", ISLAND}, {"object_id", WORKBENCH}, {"contract_id", 1}, {"slot_id", 1}}},
        {"story_speedup_contract", {{"id", ISLAND}, {"object_id", WORKBENCH}, {"slot_id", 1}}},
        {"story_end_contract", {{"id", ISLAND}, {"object_id", WORKBENCH}, {"slot_id", 1}}},
        {"story_buy_slot", {{"id", ISLAND}, {"object_id", WORKBENCH}, {"slot_id", 3}}},
    };
    for (const Expected& expected : commands) {
        const std::vector<engine::json::Value> sent = Sent(expected.action);
        ASSERT_EQ(sent.size(), 1U) << expected.action << "\n" << output;
        for (const auto& [key, value] : expected.keys) {
            EXPECT_EQ(sent[0].value(key, -1), value) << expected.action << " " << sent[0].dump();
        }
    }
    for (const char* timed : {"story_start_contract", "story_speedup_contract", "story_end_contract"}) {
        const std::int64_t tms = Sent(timed)[0].value("tms", std::int64_t{0});
        EXPECT_GE(tms, before - 5) << timed << ": the game clock when the batch was written";
        EXPECT_LE(tms, after + 5) << timed;
    }

    const engine::json::Value record = FarmScriptRun::SavedRecord(_server);
    EXPECT_EQ(record["story_items"][std::to_string(ISLAND)].value(std::to_string(SHOVEL), -1), 2)
        << "the contract took two of the island's shovels";
    EXPECT_EQ(record["items"].value(std::to_string(COINS), -1), 1520) << "the collect gave the twenty coins";
    EXPECT_EQ(record["items"].value(std::to_string(CRYSTALS), -1), 16) << "four crystals for the speed-up, five for the slot";
    const engine::json::Value& workbench = record["maps"][std::to_string(ISLAND)]["objects"][std::to_string(WORKBENCH)];
    EXPECT_EQ(workbench.value("c", 0), 3) << workbench.dump();
}

} // namespace
