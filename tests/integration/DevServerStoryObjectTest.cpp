// The development server's clearing of story obstacles with story energy on an
// island of the sample player.

#include "integration/DevServerFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Island 101 holds a bush (object 7, entity 900: 10 clicks, drops 2 shovels,
// item 70, a story item) with 4 clicks spent, a ruin that stays once cleared
// (object 8, entity 901: 3 clicks), a rock that cannot be cleared (object 9,
// entity 902) and a chest locked by a shovel that holds 3 crystals (object
// 10, entity 903); island 102's story has ended. The player's story energy
// stood at zero long ago, so all 20 units have grown back (one every 300 s);
// the player holds 25 crystals.
class DevServerStoryObjectTest : public DevServerMapTest {
protected:
    void SetUp() override
    {
        for (const char* island : {"island_101.json", "island_102.json"}) {
            std::ofstream(Server.DataFolder() / "static" / island, std::ios::binary | std::ios::trunc)
                << R"({"entity": {"900": {"id": 900, "energy": 10, "out_items": [{"id": 70, "cnt": 2}]},
                     "901": {"id": 901, "energy": 3, "not_remove_after": 1}, "902": {"id": 902, "energy": -1},
                     "903": {"id": 903, "type": "container", "energy": -1, "in_items": [{"id": 70, "cnt": 1}],
                         "out_items": [{"id": 2, "cnt": 3}]}}})";
        }
        Edit(Server.DataFolder() / "player.json", [](Json& player) {
            player["info"].update({{"energy", LONG_AGO}, {"maxenrg", 20}, {"tmenrg", UNIT_TIME}, {"addenrg", 0}});
            player["maps"]["101"]["map"] =
                Json::parse("[[7, 900, 3, 4, 0], [8, 901, 6, 6, 0], [9, 902, 1, 1, 0], [10, 903, 9, 9, 0]]");
            player["maps"]["101"]["objects"] = Json::parse(R"({"7": {"enrg": 4}})");
            player["maps"]["102"]["map"] = Json::parse("[[7, 900, 3, 4, 0]]");
            player["story_times"] = Json::parse(R"([{"id": 101, "stm": 1}, {"id": 102, "stm": 1, "etm": 1000}])");
        });
        DevServerMapTest::SetUp();
    }

    static constexpr std::int64_t LONG_AGO = 1'700'000'000;
    static constexpr std::int64_t UNIT_TIME = 300;

    // The empty moment of a player who holds `units` regenerated units now.
    static double EmptyMomentFor(int units) { return static_cast<double>(WallSecondsNow() - units * UNIT_TIME); }
    static double EmptyMoment(const Json& info) { return info["energy"].get<double>(); }

    Json Remove(int areaId, int objectId, int energy)
    {
        return Command("story_object_remove",
            {{"id", areaId}, {"object_id", objectId}, {"energy", energy}, {"x", 3}, {"y", 4}, {"it_p", 0}});
    }
};

TEST_F(DevServerStoryObjectTest, EnergyIsPaidAndTheObstacleClearedAtItsClicks)
{
    Json answer = Remove(101, 7, 5);
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    EXPECT_NEAR(EmptyMoment(Changed(answer)["info"]), EmptyMomentFor(15), 2.0) << "20 held, 5 paid";
    EXPECT_EQ(Changed(answer)["maps"]["101"]["objects"]["7"]["enrg"], 9);
    EXPECT_FALSE(Changed(answer)["maps"]["101"].contains("map")) << "one click short, it stays";

    answer = Remove(101, 7, 1);
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    EXPECT_EQ(Changed(answer)["maps"]["101"]["map"], Json::parse("[[-7, 900]]"));
    EXPECT_EQ(Changed(answer)["story_items"]["101"]["70"], 2);
    const Json record = Record();
    EXPECT_NEAR(EmptyMoment(record["info"]), EmptyMomentFor(14), 2.0);
    EXPECT_EQ(record["maps"]["101"]["map"].size(), 3u);
    EXPECT_EQ(record["story_items"]["101"]["70"], 2);
}

TEST_F(DevServerStoryObjectTest, ALockedChestOpensForItsItemsAndGivesItsCrystalsToTheFarm)
{
    EXPECT_TRUE(Remove(101, 10, 0).contains("error")) << "no shovel yet";
    ASSERT_FALSE(Remove(101, 7, 6).contains("error")) << "the bush drops two shovels";

    const Json answer = Remove(101, 10, 0);
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    EXPECT_EQ(Changed(answer)["maps"]["101"]["map"], Json::parse("[[-10, 903]]"));
    EXPECT_EQ(Changed(answer)["story_items"]["101"]["70"], 1) << "one shovel paid";
    EXPECT_EQ(Changed(answer)["items"]["2"], 28) << "crystals count on the farm";
    const Json record = Record();
    EXPECT_EQ(record["story_items"]["101"]["70"], 1);
    EXPECT_FALSE(record["story_items"]["101"].contains("2"));
    EXPECT_EQ(record["items"]["2"], 28);
    EXPECT_TRUE(Remove(101, 10, 0).contains("error")) << "an opened chest opens once";
}

TEST_F(DevServerStoryObjectTest, AnObstacleThatStaysIsMarkedSpentAndKeepsItsRow)
{
    const Json answer = Remove(101, 8, 3);
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    EXPECT_EQ(Changed(answer)["maps"]["101"]["objects"]["8"]["enrg"], -1);
    EXPECT_FALSE(Changed(answer)["maps"]["101"].contains("map"));
    EXPECT_EQ(Record()["maps"]["101"]["map"].size(), 4u);
    EXPECT_TRUE(Remove(101, 8, 1).contains("error")) << "a spent obstacle takes no more energy";
}

TEST_F(DevServerStoryObjectTest, RefusalsChangeNothing)
{
    struct Refused {
        const char* Name;
        int AreaId;
        int ObjectId;
        int Energy;
    };
    const std::vector<Refused> cases = {
        {"more energy than held", 101, 7, 21},
        {"an obstacle that cannot be cleared", 101, 9, 1},
        {"no such object", 101, 55, 1},
        {"the story has ended", 102, 7, 1},
        {"no such island", 555, 7, 1},
        {"negative energy", 101, 7, -3},
    };
    for (const Refused& item : cases) {
        SCOPED_TRACE(item.Name);
        EXPECT_TRUE(Remove(item.AreaId, item.ObjectId, item.Energy).contains("error"));
    }
    const Json record = Record();
    EXPECT_EQ(record["info"]["energy"], LONG_AGO);
    EXPECT_EQ(record["maps"]["101"]["objects"]["7"]["enrg"], 4);
}

// An energy storm of 20 % runs and shows (no activation time); a second one
// waits for its server rule ("time" without "s") and counts for nothing.
class DevServerStormObjectTest : public DevServerStoryObjectTest {
protected:
    void SetUp() override
    {
        Edit(Server.DataFolder() / "player.json", [](Json& player) {
            const std::int64_t end = WallSecondsNow() + 3600;
            player["action"]["61"] = {{"id", 61}, {"type", "estorm"}, {"tm", end}, {"time", 600}, {"prc", 90}};
            player["action"]["62"] = {{"id", 62}, {"type", "estorm"}, {"tm", end}, {"en", 5}, {"prc", 20}};
        });
        DevServerStoryObjectTest::SetUp();
    }
};

TEST_F(DevServerStormObjectTest, AShownStormClearsAnObstacleForItsLoweredEnergy)
{
    // The bush needs ceil(0.8 × 10) = 8 clicks under the storm; 4 are spent.
    Json answer = Remove(101, 7, 3);
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    EXPECT_EQ(Changed(answer)["maps"]["101"]["objects"]["7"]["enrg"], 7);

    answer = Remove(101, 7, 1);
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    EXPECT_EQ(Changed(answer)["maps"]["101"]["map"], Json::parse("[[-7, 900]]")) << "cleared two clicks early";
    EXPECT_NEAR(EmptyMoment(Record()["info"]), EmptyMomentFor(16), 2.0) << "only what the client sent is paid";

    answer = Remove(101, 8, 2);
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    EXPECT_EQ(Changed(answer)["maps"]["101"]["objects"]["8"]["enrg"], 2) << "ceil(0.8 × 3) is still 3";
}

} // namespace
