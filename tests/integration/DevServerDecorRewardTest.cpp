// The development server's take of a decoration's reward on the sample player:
// the bench (object 6) holds coins that may be taken three times; a take pays
// the reward, counts it and is saved, a watched advert adds the advert's items,
// and a take before its time, after the last one or of an object without a
// reward is refused and changes nothing.

#include "integration/DevServerFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int BENCH_OBJECT = 6;

class DevServerDecorRewardTest : public DevServerMapTest {
protected:
    void SetUp() override
    {
        Edit(Server.DataFolder() / "player.json", [](Json& player) {
            player["maps"]["1"]["decor_reward"] = {
                {std::to_string(BENCH_OBJECT), {{"tm", 1700000000}, {"max", 3}, {"cnt", 1},
                                                   {"rwrd", {{{"id", 1}, {"cnt", 20}}}},
                                                   {"advert", {{"items", {{{"id", 2}, {"cnt", 1}}}}}}}},
                {"5", {{"tm", 4102444800}, {"max", 3}, {"cnt", 0}, {"rwrd", {{{"id", 1}, {"cnt", 20}}}}}},
            };
        });
        DevServerMapTest::SetUp();
    }
    static Json Bench(const Json& user) { return user["maps"]["1"]["decor_reward"][std::to_string(BENCH_OBJECT)]; }
};

TEST_F(DevServerDecorRewardTest, ATakePaysTheRewardAndCountsIt)
{
    const int coins = Record()["items"].value("1", 0);
    const Json answer = Command("decor_reward", {{"id", BENCH_OBJECT}});
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    EXPECT_EQ(Changed(answer)["items"].value("1", 0), coins + 20);
    EXPECT_EQ(Bench(Changed(answer)).value("cnt", 0), 2);
    const Json record = Record();
    EXPECT_EQ(record["items"].value("1", 0), coins + 20) << "saved";
    EXPECT_EQ(Bench(record).value("cnt", 0), 2);

    const int crystals = record["items"].value("2", 0);
    ASSERT_FALSE(Command("decor_reward", {{"id", BENCH_OBJECT}, {"tp", 1}}).contains("error"));
    EXPECT_EQ(Record()["items"].value("2", 0), crystals + 1) << "the advert's items come on top";
    EXPECT_EQ(Record()["items"].value("1", 0), coins + 40);

    ExpectRefused({{"after the last reward", "decor_reward", {{"id", BENCH_OBJECT}}}});
    EXPECT_EQ(Record()["items"].value("1", 0), coins + 40);
}

TEST_F(DevServerDecorRewardTest, ATakeThatCannotBeMadeIsRefused)
{
    const int coins = Record()["items"].value("1", 0);
    ExpectRefused({
        {"before its time", "decor_reward", {{"id", 5}}},
        {"an object without a reward", "decor_reward", {{"id", 2}}},
        {"an unknown object", "decor_reward", {{"id", 99999}}},
    });
    const Json record = Record();
    EXPECT_EQ(record["items"].value("1", 0), coins);
    EXPECT_EQ(Bench(record).value("cnt", 0), 1);
}

} // namespace
