// The development server's sale of fish pond slots: every item of the next
// slot's price is taken at once, and a shortfall in any of them refuses it.

#include "integration/DevServerFixture.h"

#include <gtest/gtest.h>

namespace {

// Ponds (entity 315, object 60) with one slot; the second costs 100 coins and
// 5 of item 10, the third 100 coins and 20 of item 10 (the player holds 12).
class DevServerFishSlotsTest : public DevServerMapTest {
protected:
    static constexpr int PONDS = 315;
    static constexpr int PONDS_ID = 60;

    void SetUp() override
    {
        Edit(Server.DataFolder() / "static" / "entity.json", [](Json& entities) {
            entities["production"][std::to_string(PONDS)] = Json::parse(R"({"id": 315, "#id": "FishSlots", "wx": 2, "wy": 2,
                "lvls": {"1": {"slots": 1, "incprice": 50, "slotprice": [
                    {"id": 2, "price": [{"id": 1, "cnt": 100}, {"id": 10, "cnt": 5}]},
                    {"id": 3, "price": [{"id": 1, "cnt": 100}, {"id": 10, "cnt": 20}]}]}}})");
        });
        Edit(Server.DataFolder() / "player.json", [](Json& player) {
            player["maps"]["1"]["map"].push_back(Json::array({PONDS_ID, PONDS, 40, 70, 0}));
            player["maps"]["1"]["objects"][std::to_string(PONDS_ID)] = {{"c", 1}};
        });
        DevServerMapTest::SetUp();
    }
};

TEST_F(DevServerFishSlotsTest, ASlotTakesEveryItemOfItsPriceAndAShortfallRefusesTheNext)
{
    const Json bought = Command("objaddslot", {{"id", PONDS_ID}, {"k", 1}});
    ASSERT_FALSE(bought.contains("error")) << bought.dump();
    EXPECT_EQ(Changed(bought)["maps"]["1"]["objects"][std::to_string(PONDS_ID)]["c"], 2);
    EXPECT_EQ(Changed(bought)["items"]["1"], 1400) << "the coins as listed, with no rise for other ponds";
    EXPECT_EQ(Changed(bought)["items"]["10"], 7);

    EXPECT_TRUE(Command("objaddslot", {{"id", PONDS_ID}, {"k", 1}}).contains("error")) << "20 of item 10 are missing";
    const Json record = Record();
    EXPECT_EQ(record["maps"]["1"]["objects"][std::to_string(PONDS_ID)]["c"], 2);
    EXPECT_EQ(record["items"]["1"], 1400) << "a refusal takes nothing";
    EXPECT_EQ(record["items"]["10"], 7);
}

} // namespace
