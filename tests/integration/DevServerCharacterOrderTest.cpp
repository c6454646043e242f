// The development server's visiting-character orders on the sample player.

#include "integration/DevServerFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

namespace {

// Order 5 wants 2 of item 20 (3 held) for 30 coins and has an advert reward of
// 4 crystals; order 6 wants 9 of item 20; order 7 has no advert point.
class DevServerCharacterOrderTest : public DevServerMapTest {
protected:
    void SetUp() override
    {
        Edit(Server.DataFolder() / "player.json", [](Json& player) {
            // The whole order list is replaced, so exactly three orders exist and 7 is the highest
            // id. The count of 3 and the next ids 8 and 9 in the tests rest on this.
            player["gordr"] = Json::parse(R"({
                "5": {"src": 1, "tm": 1000, "it": [{"id": 20, "cnt": 2}], "rit": [{"id": 1, "cnt": 30}],
                      "advert_id": 3, "advert_reward": {"items": [{"id": 2, "cnt": 4}], "transl_key": "k"}},
                "6": {"src": 1, "tm": 1000, "it": [{"id": 20, "cnt": 9}], "rit": [{"id": 1, "cnt": 90}]},
                "7": {"src": 1, "tm": 1000, "it": [{"id": 20, "cnt": 1}], "rit": [{"id": 1, "cnt": 10}],
                      "advert_id": 0, "advert_reward": {"items": [{"id": 2, "cnt": 4}]}}})");
        });
        DevServerMapTest::SetUp();
    }
};

TEST_F(DevServerCharacterOrderTest, HandingOverTakesTheItemsAndPaysTheRewardWithTheWatchedAdvertsOnlyForAnAdvertPoint)
{
    // Coins, Crystals and Wanted are the totals held after the row; Wanted is what is left of item
    // 20.
    struct Case {
        const char* Name;
        int Id;
        bool Watched;
        int Coins;
        int Crystals;
        int Wanted;
    };
    // The rows share one player, so their order matters. Order 5 takes 2 of the 3 held, pays 30 on
    // top of 1500 coins and adds 4 crystals to make 29. Order 7 takes the last one and pays 10,
    // for 1540 coins, and the crystals stay at 29.
    const std::vector<Case> cases = {
        {"advert watched", 5, true, 1530, 29, 1},
        {"no advert point pays no advert reward", 7, true, 1540, 29, 0},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.Name);
        Json request = {{"id", item.Id}};
        // Both rows send the advert point. Order 7 has an advert reward but its advert_id is 0, so
        // the watched advert is ignored and the order is still served.
        if (item.Watched) {
            request["adp_id"] = 3;
        }
        const Json answer = Command("guestorderend", request);
        ASSERT_FALSE(answer.contains("error")) << answer.dump();
        EXPECT_EQ(Changed(answer)["items"]["1"], item.Coins);
        const Json record = Record();
        EXPECT_EQ(record["items"]["2"], item.Crystals);
        EXPECT_EQ(record["items"]["20"], item.Wanted);
        EXPECT_FALSE(record["gordr"].contains(std::to_string(item.Id)));
    }
}

TEST_F(DevServerCharacterOrderTest, RefusalsChangeNothingAndSendingAwayOnlyDropsTheOrder)
{
    struct Refused {
        const char* Name;
        const char* Action;
        int Id;
    };
    // Order 6 wants 9 of item 20 while 3 are held, and 55 is in no list; neither a hand-over nor a
    // sending away may touch the record then.
    const std::vector<Refused> cases = {
        {"items lacking", "guestorderend", 6},
        {"no such order to hand over", "guestorderend", 55},
        {"no such order to send away", "guestorderdel", 55},
    };
    for (const Refused& item : cases) {
        SCOPED_TRACE(item.Name);
        EXPECT_TRUE(Command(item.Action, {{"id", item.Id}}).contains("error"));
    }
    EXPECT_EQ(Record()["gordr"].size(), 3u) << "a refusal changes nothing";
    EXPECT_EQ(Record()["items"]["20"], 3);

    // Sending away neither takes the wanted items nor pays the reward, so the 3 items and the 1500
    // coins must be the same afterwards.
    ASSERT_FALSE(Command("guestorderdel", {{"id", 6}}).contains("error"));
    const Json record = Record();
    EXPECT_FALSE(record["gordr"].contains("6"));
    EXPECT_EQ(record["items"]["20"], 3);
    EXPECT_EQ(record["items"]["1"], 1500);
    EXPECT_TRUE(Command("guestorderdel", {{"id", 6}}).contains("error")) << "gone once sent away";
}

TEST_F(DevServerCharacterOrderTest, AServedOrRefusedCharacterComesBackLaterWithTheSameWantsUnderTheNextId)
{
    // Read before any command, so the due time can be held to at least 600 seconds from here
    // however long the commands take.
    const std::int64_t before = static_cast<std::int64_t>(std::time(nullptr));
    struct Case {
        const char* Action;
        int Id;
        const char* NextId;
    };
    // The next id is one above the highest so far: serving 7 brings 8, and sending 6 away then
    // brings 9 because 8 is already there. With the rows swapped the ids would not match.
    const std::vector<Case> cases = {{"guestorderend", 7, "8"}, {"guestorderdel", 6, "9"}};
    for (const Case& item : cases) {
        SCOPED_TRACE(item.Action);
        // The order is copied before the command, since the command removes it from the record.
        const Json served = Record()["gordr"][std::to_string(item.Id)];
        const Json answer = Command(item.Action, {{"id", item.Id}});
        ASSERT_FALSE(answer.contains("error")) << answer.dump();
        const Json next = Changed(answer)["gordr"][item.NextId];
        ASSERT_TRUE(next.is_object()) << answer.dump();
        EXPECT_EQ(next["it"], served["it"]);
        EXPECT_EQ(next["rit"], served["rit"]);
        // The 64-bit default makes value() return a 64-bit number; a missing time counts as 0 and
        // fails the check.
        EXPECT_GE(next.value("tm", std::int64_t{0}), before + 600) << "due later, not at once";
        EXPECT_EQ(Record()["gordr"][item.NextId], next) << "the server keeps what it answered";
    }
}

} // namespace
