// The development server's submarine commands on the sample player's room
// (next map 2, hull at level 2, no fuel held): a start needs the map's fuel and
// a known map, an end needs a start and keeps the best distance, an upgrade
// needs its price, and the room and end rewards wait for the counting.

#include "integration/DevServerFixture.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>

namespace {

// Plays through the submarine game by commands and reads the results from the stored record. A run
// goes from start to end and yields coins, a distance and the next map. Fuel comes from contracts
// or the free gift. After the counting, the rewards are claimed in order, with the room reward
// ahead of the end. Control calls put items and times in place where a test can't wait or earn
// them, and the helpers Me and Held read the player's entry and stock.
class DevServerSubmarineTest : public DevServerMapTest {
protected:
    static constexpr int FUEL = 1601;
    static constexpr int COIN = 1602;

    // The result is a reference into the record passed in, so the callers keep that record in a
    // named variable. The parameter is not const because operator[] on a mutable Json may insert a
    // missing key.
    static Json& Me(Json& record) { return record["mini_games"]["submarine"]["Data"]["players"]["1"]; }
    // A missing item counts as 0. The key is looked up first because operator[] on a const Json
    // must not be given a key that is absent.
    static int Held(const Json& record, int id)
    {
        const std::string key = std::to_string(id);
        return record["items"].contains(key) ? record["items"][key].get<int>() : 0;
    }
};

TEST_F(DevServerSubmarineTest, ARunNeedsItsFuelAndAStartAndKeepsTheBestDistance)
{
    // The sample player holds no fuel, so map 2 can't be started yet, and with no run open there
    // is nothing to end.
    ExpectRefused({{"no fuel", "submarine_map_start", {{"id", 2}}}, {"unknown map", "submarine_map_start", {{"id", 9}}},
        {"no start", "submarine_map_end", {{"dist", 50}}}});
    ASSERT_EQ(Control("player_items", {{"uid", Player.Uid}, {"items", {{std::to_string(FUEL), 2}}}}).Status, 200);

    // Map 2 costs one fuel, paid at the start: 2 - 1 = 1.
    EXPECT_FALSE(Command("submarine_map_start", {{"id", 2}}).contains("error"));
    EXPECT_EQ(Held(Record(), FUEL), 1);
    // "objs" is a string that holds JSON, not a nested object. Its "coin" count is credited as
    // item 1602, and the distance of 120 goes to the result.
    const Json ended = Command("submarine_map_end", {{"dist", 120}, {"objs", R"({"coin": 7, "fish": 2})"}});
    EXPECT_FALSE(ended.contains("error")) << ended.dump();
    Json record = Record();
    EXPECT_EQ(Me(record)["res"]["cnt"], 120);
    EXPECT_EQ(Me(record)["next_map"], 3);
    EXPECT_EQ(Held(record, COIN), 7);
    // The first end closes the run, so a longer distance can't be sent in without a new start.
    ExpectRefused({{"a second end", "submarine_map_end", {{"dist", 500}}}});

    EXPECT_TRUE(Command("submarine_map_start", {{"id", 3}}).contains("error")) << "map 3 needs 2 fuel: 1 held";
}

TEST_F(DevServerSubmarineTest, AnUpgradeNeedsItsPriceAndTheRewardsWaitForTheCounting)
{
    ExpectRefused({{"short of the price", "submarine_upgrade", {{"p", 1}}}, {"unknown element", "submarine_upgrade", {{"p", 9}}},
        {"room reward before the counting", "submarine_reward", Json::object()},
        {"end before the prize", "submarine_end", Json::object()}});
    EXPECT_FALSE(Command("submarine_rating", {{"type", 1}}).contains("error")) << "the rating answers at any time";
}

TEST_F(DevServerSubmarineTest, TheRatingAnswersByTypeAndTheEndRewardsPayOnceEachInTheirOrder)
{
    // Every step has a default, so a reply without these keys, such as an error, gives a null
    // value of size 0. The size check below then fails with the reply's text instead of an
    // exception.
    const auto ratingOf = [this](int type) {
        return Command("submarine_rating", {{"type", type}}).value("global", Json::object()).value("submarine", Json::object()).value("rating", Json());
    };
    const Json all = Command("submarine_rating", {{"type", 1}});
    const Json places = ratingOf(1);
    // The number of places is asserted before they are read by key, since the Json is const and a
    // missing place must not be indexed.
    ASSERT_EQ(places.size(), 5u) << all.dump();
    EXPECT_EQ(places["1"]["score"], 75) << "by score, the best first";
    EXPECT_EQ(places["1"]["user"]["info"]["uid"], "rival_sub_1");
    EXPECT_EQ(places["2"]["user"]["info"]["uid"], "rival_sub_2") << "of two level scores, the one reached first";
    EXPECT_EQ(places["3"]["user"]["info"]["uid"], Player.Uid);
    EXPECT_EQ(places["3"]["user"]["info"]["fn"], "Robin") << "the player's row carries the player's name";
    EXPECT_EQ(places["3"]["user"]["info"]["level"], 3) << "and level";
    const Json community = ratingOf(2);
    ASSERT_EQ(community.size(), 1u) << "the player's community has no one else in the room: " << community.dump();
    EXPECT_EQ(community["1"]["user"]["info"]["uid"], Player.Uid);
    // An empty object, not null: the reply does carry a rating for friends, with nobody in it.
    EXPECT_EQ(ratingOf(3), Json::object()) << "no friend in the room";
    ExpectRefused({{"an unknown rating", "submarine_rating", {{"type", 4}}}});
    EXPECT_FALSE(Command("submarine_save_res", Json::object()).contains("error"));

    const std::int64_t now = std::time(nullptr);
    // Both times are moved into the past, 20 and 10 seconds ago, so the rewards that wait for the
    // counting can be claimed without waiting in the test.
    ASSERT_EQ(Control("submarine_times", {{"uid", Player.Uid}, {"etm", now - 20}, {"ctm", now - 10}}).Status, 200);
    // Fixed stocks of 4 fuel and 6 coins make the final settlement below predictable.
    ASSERT_EQ(Control("player_items", {{"uid", Player.Uid}, {"items", {{std::to_string(FUEL), 4}, {std::to_string(COIN), 6}}}}).Status, 200);
    // Even with the counting over, the end is refused until the room reward has been taken.
    ExpectRefused({{"end before the room reward", "submarine_end", Json::object()}});
    const Json room = Command("submarine_reward", Json::object());
    EXPECT_EQ(room["drop"][0]["drop"], Json::parse(R"([{"id": 2, "cnt": 15}])")) << "place 3 of the sample room: level with the second's score, reached later";
    const Json rating = Command("submarine_rating_reward", Json::object());
    EXPECT_EQ(rating["drop"][0]["drop"], Json::parse(R"([{"id": 1, "cnt": 300}])")) << rating.dump();
    Json record = Record();
    // The place is stored as the string "3", not as a number, so a comparison with 3 would fail.
    EXPECT_EQ(Me(record)["rating"], "3");
    ExpectRefused({{"room reward again", "submarine_reward", Json::object()},
        {"rating reward again", "submarine_rating_reward", Json::object()}});
    const Json end = Command("submarine_end", Json::object());
    // The negative counts take away what the player still holds, the 6 coins and 4 fuel set above,
    // and ten of item 1 are given.
    EXPECT_EQ(end["drop"][0]["drop"], Json::parse(R"([{"id": 1602, "cnt": -6}, {"id": 1601, "cnt": -4}, {"id": 1, "cnt": 10}])"))
        << end.dump();
    ExpectRefused({{"the end again", "submarine_end", Json::object()}});
}

TEST_F(DevServerSubmarineTest, AFuelContractTradesItsPriceThenCoolsDownUntilCrystalsEndIt)
{
    constexpr int CRYSTALS = 2;
    // Slot 1 trades 5 coins for 1 fuel and cools down for 600 s at a full price of 10 crystals.
    ExpectRefused({{"short of the price", "submarine_start_contract", {{"slot", 1}}},
        {"unknown slot", "submarine_start_contract", {{"slot", 7}}},
        {"nothing running", "submarine_speedup_contract", {{"slot", 1}}}});
    // Six coins pay for one trade but not two, and 14 crystals are enough for the full speed-up
    // price of 10.
    ASSERT_EQ(Control("player_items", {{"uid", Player.Uid}, {"items", {{std::to_string(COIN), 6}, {std::to_string(CRYSTALS), 14}}}})
                  .Status,
        200);

    const Json started = Command("submarine_start_contract", {{"slot", 1}});
    ASSERT_FALSE(started.contains("error")) << started.dump();
    Json record = Record();
    // The trade is settled at once: 6 - 5 = 1 coin left and one fuel gained. The 600 s that follow
    // only hold back the next trade in this slot.
    EXPECT_EQ(Held(record, COIN), 1);
    EXPECT_EQ(Held(record, FUEL), 1);
    EXPECT_GT(Me(record)["slot"]["1"]["contr_tm"].get<std::int64_t>(), 0);
    ExpectRefused({{"a second start while cooling", "submarine_start_contract", {{"slot", 1}}}});

    const int crystals = Held(record, CRYSTALS);
    // The speed-up follows the start directly, so practically all of the 600 s are left and the
    // price is the whole 10 crystals. A long pause before this line could lower it.
    const Json sped = Command("submarine_speedup_contract", {{"slot", 1}});
    ASSERT_FALSE(sped.contains("error")) << sped.dump();
    EXPECT_EQ(Held(Record(), CRYSTALS), crystals - 10) << "the full time left costs the full price";
    // With the cooldown over there is nothing left to speed up. The slot could trade again, but
    // the one remaining coin is short of the price of 5, so this refusal is about money, not time.
    ExpectRefused({{"a second speed-up", "submarine_speedup_contract", {{"slot", 1}}},
        {"short of the price again", "submarine_start_contract", {{"slot", 1}}}});
}

TEST_F(DevServerSubmarineTest, TheFreeFuelIsGivenOnceAndRefusedBeforeItsTime)
{
    // The sample player starts without fuel, so a count of 1 is the gift itself. Taking it sets
    // the wait that the second request runs into.
    const Json given = Command("submarine_free", Json::object());
    ASSERT_FALSE(given.contains("error")) << given.dump();
    EXPECT_EQ(Held(Record(), FUEL), 1);
    ExpectRefused({{"before its time", "submarine_free", Json::object()}});
    EXPECT_EQ(Held(Record(), FUEL), 1);
}

} // namespace
