// The development server's forest key commands on the sample player's room
// (free keys due: 2 keys; slot 1 trades 3 wheat for a key and cools down for
// 600 s at a full price of 10 crystals; no key pack position): the free keys
// come once a period, doubled for a watched advert, a contract needs its price
// and cools down until crystals end it, and the result save is acknowledged.

#include "integration/DevServerFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class DevServerForestKeysTest : public DevServerMapTest {
protected:
    static constexpr int KEY = 1615;
    static constexpr int WHEAT = 10;
    static constexpr int CRYSTALS = 2;

    static Json& Me(Json& record) { return record["mini_games"]["forest"]["Data"]["players"]["1"]; }
    static int Held(const Json& record, int id)
    {
        const std::string key = std::to_string(id);
        return record["items"].contains(key) ? record["items"][key].get<int>() : 0;
    }
};

TEST_F(DevServerForestKeysTest, TheFreeKeysComeOnceAPeriod)
{
    const Json given = Command("forest_free", Json::object());
    ASSERT_FALSE(given.contains("error")) << given.dump();
    EXPECT_EQ(Held(Record(), KEY), 2);
    ExpectRefused({{"before its time", "forest_free", Json::object()}, {"before its time, with an advert", "forest_free", {{"adp_id", 3}}}});
    EXPECT_EQ(Held(Record(), KEY), 2);
}

TEST_F(DevServerForestKeysTest, AWatchedAdvertDoublesTheFreeKeys)
{
    const Json given = Command("forest_free", {{"adp_id", 3}, {"tp", 26}});
    ASSERT_FALSE(given.contains("error")) << given.dump();
    EXPECT_EQ(Held(Record(), KEY), 4);
}

TEST_F(DevServerForestKeysTest, AKeyContractTradesItsPriceThenCoolsDownUntilCrystalsEndIt)
{
    // The sample's 12 wheat down to 1.
    ASSERT_EQ(Control("player_items", {{"uid", Player.Uid}, {"items", {{std::to_string(WHEAT), -11}}}}).Status, 200);
    ExpectRefused({{"short of the price", "forest_start_contract", {{"slot", 1}}},
        {"unknown slot", "forest_start_contract", {{"slot", 7}}},
        {"nothing running", "forest_speedup_contract", {{"slot", 1}}}});
    ASSERT_EQ(Control("player_items", {{"uid", Player.Uid}, {"items", {{std::to_string(WHEAT), 3}}}}).Status, 200);

    const Json started = Command("forest_start_contract", {{"slot", 1}});
    ASSERT_FALSE(started.contains("error")) << started.dump();
    Json record = Record();
    EXPECT_EQ(Held(record, WHEAT), 1);
    EXPECT_EQ(Held(record, KEY), 1);
    EXPECT_GT(Me(record)["slot"]["1"]["contr_tm"].get<std::int64_t>(), 0);
    ExpectRefused({{"a second start while cooling", "forest_start_contract", {{"slot", 1}}}});

    const int crystals = Held(record, CRYSTALS);
    const Json sped = Command("forest_speedup_contract", {{"slot", 1}});
    ASSERT_FALSE(sped.contains("error")) << sped.dump();
    EXPECT_EQ(Held(Record(), CRYSTALS), crystals - 10) << "the full time left costs the full price";
    ExpectRefused({{"a second speed-up", "forest_speedup_contract", {{"slot", 1}}}});
    EXPECT_FALSE(Command("forest_save_res", Json::object()).contains("error"));
}

} // namespace
