// The development server's rule for the sawmill's set-aside goods over the
// wire: sold for their scaled sell money, or moved into the player's items,
// all of them or the listed ones, once; and the goods of an opened reward box
// that the farm's storage has no room for, set aside there.

#include "integration/DevServerFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace devserver_wire;

// The sawmill holds 4 corn (3 coins each) and 3 eggs (5 coins each).
class DevServerSawmillTest : public DevServerMapTest {
protected:
    void SetUp() override
    {
        Edit(Server.DataFolder() / "player.json",
            [](Json& player) { player["sawmillitems"] = {{"11", 4}, {"20", 3}}; });
        DevServerMapTest::SetUp();
    }
    int Held(const char* id) { return Record()["items"].value(id, 0); }
};

TEST_F(DevServerSawmillTest, SellingPaysTheSellMoneyOnceAndEmptiesTheSawmill)
{
    const int coins = Held("1");
    const int corn = Held("11");
    const Json sold = Command("woodclrstore", {{"clear_type", 1}});
    ASSERT_FALSE(sold.contains("error")) << sold.dump();
    EXPECT_EQ(Changed(sold)["items"]["1"], coins + 27);
    EXPECT_EQ(Changed(sold)["sawmillitems"], Json::object());
    EXPECT_EQ(Held("11"), corn) << "sold goods never reach the silo";

    EXPECT_TRUE(Command("woodclrstore", {{"clear_type", 1}}).contains("error")) << "nothing is left to sell";
    EXPECT_EQ(Held("1"), coins + 27);
}

TEST_F(DevServerSawmillTest, MovingAddsAllOrTheListedGoodsAndRefusesWhatIsNotHeld)
{
    const int corn = Held("11");
    const int eggs = Held("20");
    const std::vector<std::pair<const char*, Json>> refused = {
        {"an unknown clear type", {{"clear_type", 4}}},
        {"more than stored", {{"clear_type", 3}, {"its", {{{"id", 11}, {"cnt", 5}}}}}},
        {"goods not stored", {{"clear_type", 3}, {"its", {{{"id", 10}, {"cnt", 1}}}}}},
        {"a custom move without a list", {{"clear_type", 3}}},
    };
    for (const auto& [name, request] : refused) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(Command("woodclrstore", request).contains("error"));
    }

    const Json part = Command("woodclrstore", {{"clear_type", 3}, {"its", {{{"id", 11}, {"cnt", 4}}}}});
    ASSERT_FALSE(part.contains("error")) << part.dump();
    EXPECT_EQ(Changed(part)["sawmillitems"], (Json{{"20", 3}}));
    const Json rest = Command("woodclrstore", {{"clear_type", 2}});
    ASSERT_FALSE(rest.contains("error")) << rest.dump();
    EXPECT_EQ(Held("11"), corn + 4);
    EXPECT_EQ(Held("20"), eggs + 3);
    EXPECT_EQ(Record()["sawmillitems"], Json::object());
}

// A reward box (object 60) whose drop is 5 coins, 33 wheat and 2 eggs, with the
// silo (50 places) holding 20 goods, a shed still at its first level and one
// wheat already in the sawmill.
class DevServerRewardBoxSawmillTest : public DevServerMapTest {
protected:
    void SetUp() override
    {
        Edit(Server.DataFolder() / "player.json", [](Json& player) {
            player["maps"]["1"]["map"].push_back(Json::array({60, 790, 19, 69, 0}));
            player["maps"]["1"]["map"].push_back(Json::array({61, 861, 30, 60, 0}));
            player["maps"]["1"]["objects"]["61"] = {{"l", 1}};
            player["sawmillitems"] = {{"10", 1}};
        });
        Edit(Server.DataFolder() / "static" / "entity.json", [](Json& entities) {
            entities["rewardbox"] = Json::parse(
                R"({"790": {"id": 790, "#id": "RewardBox", "type": "rewardbox", "lvls": {"1": {"rmdrop1": 4100}}}})");
        });
        Edit(Server.DataFolder() / "static" / "drops.json", [](Json& drops) {
            drops["4100"] = Json::parse(
                R"({"it": {"1": "items:1", "2": "items:10", "3": "items:20"}, "cnt": {"1": 5, "2": 33, "3": 2}})");
        });
        DevServerMapTest::SetUp();
    }
};

TEST_F(DevServerRewardBoxSawmillTest, GoodsBeyondTheStoragesRoomGoToTheSawmill)
{
    const Json before = Record()["items"];
    const Json answer = Command("objreward", {{"areaid", 1}, {"id", 60}});
    ASSERT_FALSE(answer.contains("error")) << answer.dump();

    EXPECT_EQ(answer["drop_sawmill"], Json::parse(R"([{"id": 10, "cnt": 3}, {"id": 20, "cnt": 2}])"))
        << "the silo takes 30 of the wheat; a shed at its first level holds nothing";
    EXPECT_EQ(answer["drop"][0]["drop"], Json::parse(R"([{"id": 1, "cnt": 5}, {"id": 10, "cnt": 30}])"));
    EXPECT_EQ(Changed(answer)["sawmillitems"], (Json{{"10", 4}, {"20", 2}})) << "added to what the sawmill held";
    const Json record = Record();
    EXPECT_EQ(record["items"]["10"], before["10"].get<int>() + 30);
    EXPECT_EQ(record["items"]["20"], before["20"]) << "no egg reaches the shed";
    EXPECT_EQ(record["items"]["1"], before["1"].get<int>() + 5);
    EXPECT_EQ(record["sawmillitems"], (Json{{"10", 4}, {"20", 2}}));
}

} // namespace
