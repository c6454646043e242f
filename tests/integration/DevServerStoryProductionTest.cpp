// The development server's production of story island objects: a queue of
// story contracts on the island's own catalogue, paid from the island's stock.

#include "integration/DevServerFixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace devserver_wire;

// Workshop 7 (entity 300) on island 101 has three slots: slot 1 finished
// contract 12, slot 2 runs it for another 300 s, slot 3 is free. Contract 12
// takes 60 s and one shovel (item 70, a story item) for two of item 10, and
// may run twice (it has run once); its speed-up costs 2 crystals for the full time. A fourth
// slot costs 4 shovels. Contract 14 belongs to another entity. The player
// holds 5 shovels on the island.
class DevServerStoryProductionTest : public DevServerMapTest {
protected:
    static constexpr int SHOVEL = 70;

    void SetUp() override
    {
        // One clock reading serves the whole test: the stored slot times and the expected ones are
        // all counted from it, so exact comparisons such as Start + 360 hold however long the
        // set-up takes.
        Start = WallSecondsNow();
        Edit(Server.DataFolder() / "player.json", [this](Json& player) {
            // A row opens with the object's id and its entity: object 7 is the workshop, and
            // object 8 is of entity 400, which has no slots or contracts in the catalogue below.
            player["maps"]["101"]["map"] = Json::parse(R"([[7, 300, 3, 3], [8, 400, 6, 6]])");
            // "c" is the number of slots the object has, while the "slot" list names only those in
            // use, so slot 3 is free by being absent from it. Slot 1 ends at second 1000, long
            // past, and "cntcontr" holds the one run of contract 12 so far.
            player["maps"]["101"]["objects"]["7"] = {{"c", 3}, {"cntcontr", {{"12", 1}}},
                {"slot", {{{"id", 1}, {"cid", 12}, {"tm", 1000}}, {{"id", 2}, {"cid", 12}, {"tm", Start + 300}}}}};
            player["story_items"]["101"] = {{std::to_string(SHOVEL), 5}};
        });
        // Truncating replaces the island's sample catalogue as a whole, so the prices and limits
        // tested here are the ones written below and no others.
        std::ofstream(Server.DataFolder() / "static" / "island_101.json", std::ios::binary | std::ios::trunc) << R"({
            "entity": {"300": {"id": 300, "contract_slots": 2, "slot_price": {"4": [{"id": 70, "cnt": 4}]}},
                       "400": {"id": 400}},
            "contracts": {
                "12": {"id": 12, "tm": 60, "entity": 300, "in_items": [{"id": 70, "cnt": 1}],
                       "out_items": [{"id": 10, "cnt": 2}], "speedup": 2, "max_cnt": 2},
                "14": {"id": 14, "tm": 60, "entity": 301}}})";
        DevServerMapTest::SetUp();
    }

    Json Slots() { return Record()["maps"]["101"]["objects"]["7"]["slot"]; }
    // The index counts from 0 while slot ids count from 1: SlotEnd(2) is the end of slot 3.
    std::int64_t SlotEnd(int index) { return Slots()[index]["tm"].get<std::int64_t>(); }
    int Shovels() { return Record()["story_items"]["101"][std::to_string(SHOVEL)].get<int>(); }

    std::int64_t Start = 0;
};

TEST_F(DevServerStoryProductionTest, AContractQueuesAfterTheRunningOneForIslandItemsAndCountsItsRuns)
{
    // Each request departs from the accepted one further down in what its label names, so the
    // refusal can be put down to that one point.
    const std::vector<std::pair<const char*, Json>> refused = {
        {"another entity's contract", {{"id", 101}, {"object_id", 7}, {"contract_id", 14}, {"slot_id", 3}}},
        {"a busy slot", {{"id", 101}, {"object_id", 7}, {"contract_id", 12}, {"slot_id", 2}}},
        {"no such slot", {{"id", 101}, {"object_id", 7}, {"contract_id", 12}, {"slot_id", 4}}},
        {"no story production", {{"id", 101}, {"object_id", 8}, {"contract_id", 12}, {"slot_id", 1}}},
        {"no island", {{"object_id", 7}, {"contract_id", 12}, {"slot_id", 3}}},
    };
    for (const auto& [name, request] : refused) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(Command("story_start_contract", request).contains("error"));
    }
    // A single check after the loop is enough: had one of the refused starts charged its shovel,
    // fewer than five would be left.
    EXPECT_EQ(Shovels(), 5);

    // One shovel is paid, 5 - 1 = 4, and the run count goes from 1 to 2, the contract's limit. The
    // slot's end is counted from the end of slot 2, not from now: Start + 300 + 60 = Start + 360.
    const Json started = Command("story_start_contract",
        {{"id", 101}, {"object_id", 7}, {"contract_id", 12}, {"slot_id", 3}, {"tms", WallSecondsNow()}});
    ASSERT_FALSE(started.contains("error")) << started.dump();
    EXPECT_EQ(Changed(started)["story_items"]["101"][std::to_string(SHOVEL)], 4);
    EXPECT_EQ(Changed(started)["maps"]["101"]["objects"]["7"]["cntcontr"]["12"], 2);
    EXPECT_EQ(SlotEnd(2), Start + 360) << "after the slot that runs";

    // Collecting slot 1 moves the queue up and frees slot 3 again. Without it the next start would
    // be refused for a busy slot and would say nothing about the limit of two runs.
    const Json collected = Command("story_end_contract", {{"id", 101}, {"object_id", 7}, {"slot_id", 1}});
    ASSERT_FALSE(collected.contains("error")) << collected.dump();
    EXPECT_TRUE(Command("story_start_contract", {{"id", 101}, {"object_id", 7}, {"contract_id", 12}, {"slot_id", 3}})
                    .contains("error"))
        << "contract 12 has run its two times";
}

TEST_F(DevServerStoryProductionTest, OnlyAFinishedSlotIsCollectedAndItGoesToTheQueueEnd)
{
    const int held = Record()["items"]["10"].get<int>();
    EXPECT_TRUE(Command("story_end_contract", {{"id", 101}, {"object_id", 7}, {"slot_id", 2}}).contains("error"))
        << "still running";
    EXPECT_TRUE(Command("story_end_contract", {{"id", 101}, {"object_id", 7}, {"slot_id", 3}}).contains("error"))
        << "a free slot";

    const Json collected = Command("story_end_contract", {{"id", 101}, {"object_id", 7}, {"slot_id", 1}});
    ASSERT_FALSE(collected.contains("error")) << collected.dump();
    // The contract is paid from the island's stock, but its two pieces of item 10 arrive in the
    // player's general items.
    EXPECT_EQ(Changed(collected)["items"]["10"], held + 2);
    const Json slots = Slots();
    ASSERT_EQ(slots.size(), 3U);
    EXPECT_EQ(slots[0]["tm"], Start + 300) << "the running contract moved up";
    EXPECT_EQ(slots[0]["id"], 1);
    // The emptied slot is now written out as an entry with no contract and no end time, whereas a
    // free slot was simply absent before.
    EXPECT_EQ(slots[2], Json::parse(R"({"id": 3, "cid": 0, "tm": 0})"));
    // Slot 1 now holds the contract that was in slot 2 and runs until Start + 300, so the same
    // request meets an unfinished slot.
    EXPECT_TRUE(Command("story_end_contract", {{"id", 101}, {"object_id", 7}, {"slot_id", 1}}).contains("error"))
        << "collected once";
}

TEST_F(DevServerStoryProductionTest, ASpeedUpEndsTheSlotNowForCrystalsAndPullsTheQueue)
{
    // A contract is queued in slot 3 first, ending at Start + 360, so that the speed-up of slot 2
    // has something behind it to pull forward.
    ASSERT_FALSE(Command("story_start_contract", {{"id", 101}, {"object_id", 7}, {"contract_id", 12}, {"slot_id", 3}})
                     .contains("error"));
    const int crystals = Record()["items"]["2"].get<int>();

    const Json sped = Command("story_speedup_contract", {{"id", 101}, {"object_id", 7}, {"slot_id", 2}});
    ASSERT_FALSE(sped.contains("error")) << sped.dump();
    // The price follows the time left, not a flat fee: 300 s / 60 s * 2 crystals = 10. It goes
    // above the contract's own price because slot 2 was stored with more than one contract's
    // length to run.
    EXPECT_EQ(Changed(sped)["items"]["2"], crystals - 10) << "300 s left of a 60 s contract priced 2";
    // The server takes its own clock reading when it handles the command, so the new ends are
    // compared with a tolerance of two seconds. Slot 3 drops from Start + 360 to about Start + 60,
    // one contract length after the speed-up.
    EXPECT_NEAR(static_cast<double>(SlotEnd(1)), static_cast<double>(WallSecondsNow()), 2.0);
    EXPECT_NEAR(static_cast<double>(SlotEnd(2)), static_cast<double>(Start + 60), 2.0) << "the next one follows";
    EXPECT_TRUE(Command("story_speedup_contract", {{"id", 101}, {"object_id", 7}, {"slot_id", 1}}).contains("error"))
        << "slot 1 has finished";
}

TEST_F(DevServerStoryProductionTest, TheNextSlotIsBoughtForItsIslandPrice)
{
    // The workshop has three slots, so 4 is the next; asking for 5 would skip one.
    EXPECT_TRUE(Command("story_buy_slot", {{"id", 101}, {"object_id", 7}, {"slot_id", 5}}).contains("error"))
        << "not the next slot";

    const Json bought = Command("story_buy_slot", {{"id", 101}, {"object_id", 7}, {"slot_id", 4}});
    ASSERT_FALSE(bought.contains("error")) << bought.dump();
    // The fourth slot takes four of the island's five shovels: 5 - 4 = 1.
    EXPECT_EQ(Changed(bought)["story_items"]["101"][std::to_string(SHOVEL)], 1);
    EXPECT_FALSE(Record()["items"].contains(std::to_string(SHOVEL))) << "the farm's stock is untouched";
    EXPECT_EQ(Record()["maps"]["101"]["objects"]["7"]["c"], 4);
    EXPECT_EQ(Slots().size(), 4U);

    // With four slots owned, 5 is now the next in order, so this refusal has another ground than
    // the first: the catalogue's "slot_price" has an entry for slot 4 alone.
    EXPECT_TRUE(Command("story_buy_slot", {{"id", 101}, {"object_id", 7}, {"slot_id", 5}}).contains("error"))
        << "no fifth slot is sold";
}

} // namespace
