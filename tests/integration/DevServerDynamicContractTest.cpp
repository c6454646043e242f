// The development server runs the player's dynamic contracts ("dyn_contr", by
// text id) in the building they name: started for their "tm" while runs are
// left, counted in "used", carried whole by the running slot, sped up for
// their "force_it" and collected for their "dropmain_res".

#include "integration/DevServerFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace devserver_wire;

// Stands on the player's map 1 and is of entity 300, the building that "oats" names.
constexpr int MILL_OBJECT = 2;

// Gives the player two contracts that differ in their building: "oats" can run in the mill once
// more, while "elsewhere" belongs to entity 320 and serves only to be refused.
class DevServerDynamicContractTest : public DevServerMapTest {
protected:
    void SetUp() override
    {
        Edit(Server.DataFolder() / "player.json", [](Json& player) {
            // One run of "oats" takes 2 of these 5 and leaves 3.
            player["items"]["10"] = 5;
            // With none of the drop in stock, the count after collecting is exactly what the
            // contract paid.
            player["items"].erase("1751");
            // "oats" has used 1 of its 2 runs, so a single start brings it to its limit.
            player["dyn_contr"] = {
                {"oats", {{"eid", 300}, {"tm", 300}, {"in_it", {{{"id", 10}, {"cnt", 2}}}},
                             {"dropmain_res", {{{"id", 1751}, {"cnt", 3}}}}, {"force_it", {{"id", 2}, {"cnt", 2}}},
                             {"usecnt", 2}, {"used", 1}}},
                {"elsewhere", {{"eid", 320}, {"tm", 60}, {"dropmain_res", {{{"id", 1751}, {"cnt", 1}}}}}},
            };
        });
        DevServerMapTest::SetUp();
    }

    // The contract id is passed as Json because a dynamic contract is named by text, while the
    // slot's "cid" can also be a number, as in the 0 of a freed slot.
    Json Start(const Json& cid, int slotId = 1)
    {
        return Command("contrstrt", {{"obj", {{"id", MILL_OBJECT}, {"sid", slotId}, {"cid", cid}}}});
    }
};

TEST_F(DevServerDynamicContractTest, ADynamicContractRunsInItsBuildingForItsTimeAndPaysItsDrop)
{
    // Taken before the command, so the slot's end lies 300 seconds later plus the time the command
    // needed, hence the tolerance of 2.
    const std::int64_t before = WallSecondsNow();
    const Json started = Start("oats");
    ASSERT_FALSE(started.contains("error")) << started.dump();
    // Slot ids count from one and the array from zero: "sid" 1 is element 0.
    const Json slot = Changed(started)["maps"]["1"]["objects"][std::to_string(MILL_OBJECT)]["slot"][0];
    EXPECT_EQ(slot["cid"], "oats");
    EXPECT_EQ(slot["data"].value("eid", 0), 300) << "the contract carried whole";
    EXPECT_NEAR(static_cast<double>(slot.value("tm", 0LL) - before), 300.0, 2.0);
    EXPECT_EQ(Changed(started)["items"]["10"], 3) << "its inputs taken";
    // The run is counted when it starts, not when it is collected: "used" goes from 1 to 2 here.
    EXPECT_EQ(Record()["dyn_contr"]["oats"]["used"], 2);

    EXPECT_TRUE(Command("contrend", {{"obj", {{"id", MILL_OBJECT}, {"sid", 1}}}}).contains("error")) << "not finished yet";
    // "c" repeats the price in "force_it", 2. Without this speed-up the collection below would
    // have to wait out the 300 seconds.
    const Json forced = Command("contrendforce", {{"id", MILL_OBJECT}, {"sid", 1}, {"c", 2}});
    ASSERT_FALSE(forced.contains("error")) << forced.dump();
    const Json collected = Command("contrend", {{"obj", {{"id", MILL_OBJECT}, {"sid", 1}}}});
    ASSERT_FALSE(collected.contains("error")) << collected.dump();
    EXPECT_EQ(Changed(collected)["items"]["1751"], 3);
    // A freed slot stays in the array with "cid" 0; only the contract it carried is dropped.
    const Json freed = Changed(collected)["maps"]["1"]["objects"][std::to_string(MILL_OBJECT)]["slot"][0];
    EXPECT_EQ(freed["cid"], 0);
    EXPECT_FALSE(freed.contains("data")) << freed.dump();
}

TEST_F(DevServerDynamicContractTest, ADynamicContractOfAnotherBuildingUnknownOrRunOutIsRefused)
{
    // Spends the last run of "oats" and occupies slot 1; the first and last refusals below depend
    // on it.
    ASSERT_FALSE(Start("oats").contains("error"));
    // Taken after the successful start, so the comparison at the end covers the refused commands
    // alone.
    const Json before = Record();
    // The first three cases aim at slot 2, so that the busy slot 1 is not what refuses them. "oat"
    // is a prefix of "oats" and shows that the id must match in full.
    ExpectRefused({
        {"its runs used up", "contrstrt", {{"obj", {{"id", MILL_OBJECT}, {"sid", 2}, {"cid", "oats"}}}}},
        {"another building's", "contrstrt", {{"obj", {{"id", MILL_OBJECT}, {"sid", 2}, {"cid", "elsewhere"}}}}},
        {"no such id", "contrstrt", {{"obj", {{"id", MILL_OBJECT}, {"sid", 2}, {"cid", "oat"}}}}},
        {"a running slot", "contrstrt", {{"obj", {{"id", MILL_OBJECT}, {"sid", 1}, {"cid", 3}}}}},
    });
    EXPECT_EQ(Record(), before);
}

} // namespace
