// The development server's party submarine: a run starts only with the map's
// fuel and an empty store and is dealt its sequences; its end is taken once
// per start and pays the collected items as far as the party storage has room,
// the rest into the store; an upgrade takes its level's price; free fuel comes
// once it is due, doubled for an advert; the store is sold for its clear
// prices or taken with room in the storage. Every refusal changes nothing.

#include "integration/DevServerFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

constexpr int SUB_PARTY = 1551;
// The sample player holds 3, and a start on map 1 burns one.
constexpr int SUB_FUEL = 1860;
// The submarine's own coin, apart from the ordinary coin (item 1) that a sold store pays. The
// sample player holds 30.
constexpr int SUB_COIN = 1861;
constexpr int SUB_PART_1 = 1862;
constexpr int SUB_PINEAPPLE = 3094;

// Runs the submarine's commands against the sample party and checks both sides of each: Answered
// reads what the client is told, Submarine and Held read what the server has saved. The two differ
// on purpose in places, as with the dealt maps, which are in the answer but not in the record.
class DevServerPartySubmarineTest : public DevServerMapTest {
protected:
    // Takes a record that can be changed, since indexing one adds missing keys. Callers therefore
    // keep Record() in a local variable first, and the reference is good for as long as that
    // variable lives.
    static Json& Submarine(Json& record) { return record["story_actions"][std::to_string(SUB_PARTY)]["submarine"]; }
    // An item missing from the record counts as 0, so a test need not care whether a used-up item
    // is removed or kept at zero.
    static int Held(const Json& record, int item) { return record["items"].value(std::to_string(item), 0); }
    Json Answered(const Json& answer) const { return Changed(answer)["story_actions"][std::to_string(SUB_PARTY)]["submarine"]; }
    Json Start() { return Command("party_submarine_map_start", {{"id", SUB_PARTY}, {"map_id", 1}}); }
};

TEST_F(DevServerPartySubmarineTest, ARunStartsWithTheMapsFuelAndIsDealtItsSequences)
{
    // Both refusals come before the first start, so the fuel count of 2 further down also shows
    // that they burned nothing.
    EXPECT_TRUE(Command("party_submarine_map_start", {{"id", SUB_PARTY}, {"map_id", 7}}).contains("error")) << "no such map";
    EXPECT_TRUE(Command("party_submarine_map_start", {{"id", 999}, {"map_id", 1}}).contains("error")) << "no party";
    const Json answer = Start();
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    const Json maps = Answered(answer)["maps"];
    EXPECT_EQ(maps["start"], Json::array({1, 2}));
    EXPECT_EQ(maps["cycle"], Json::array({1, 2, 3}));
    EXPECT_EQ(maps["bottom"], Json::array({1, 2}));
    EXPECT_EQ(maps["ingredient_start"], Json::array({SUB_PINEAPPLE}));
    EXPECT_EQ(maps["ingredient_cycle"], Json::array({3098}));
    EXPECT_FALSE(Answered(answer).contains("started")) << "the run mark stays on the server";
    Json record = Record();
    EXPECT_EQ(Held(record, SUB_FUEL), 2);
    EXPECT_FALSE(Submarine(record).contains("maps")) << "dealt for this run only";

    // Fuel goes 3, 2, 1, 0 over three starts. They may follow each other without an end between
    // them, as the store is still empty.
    EXPECT_FALSE(Start().contains("error"));
    EXPECT_FALSE(Start().contains("error"));
    EXPECT_TRUE(Start().contains("error")) << "the fuel is used up";
    EXPECT_EQ(Held(Record(), SUB_FUEL), 0);
}

TEST_F(DevServerPartySubmarineTest, AnEndPaysWhatTheStorageHoldsAndStoresTheRest)
{
    const Json items = {{std::to_string(SUB_COIN), 3}, {std::to_string(SUB_PINEAPPLE), 50}};
    EXPECT_TRUE(Command("party_submarine_map_end", {{"id", SUB_PARTY}, {"items", items}}).contains("error"))
        << "no run was started";
    ASSERT_FALSE(Start().contains("error"));
    // This refusal must not use up the start: the next end is accepted without a new one.
    EXPECT_TRUE(Command("party_submarine_map_end", {{"id", SUB_PARTY}, {"items", {{"99999", 1}}}}).contains("error"))
        << "an unknown item";
    // There is room for 50 - 6 = 44, so 44 of the 50 pineapples go into the storage and 6 into the
    // store. The submarine coins take no room: all 3 are paid, 30 + 3 = 33, though the storage is
    // full.
    const Json answer = Command("party_submarine_map_end", {{"id", SUB_PARTY}, {"items", items}, {"dist", 300}});
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    // The storage of level 1 holds 50 and six party goods are held already.
    EXPECT_EQ(Answered(answer)["store"]["items"], (Json{{std::to_string(SUB_PINEAPPLE), 6}}));
    Json record = Record();
    EXPECT_EQ(Held(record, SUB_COIN), 33);
    EXPECT_EQ(Held(record, SUB_PINEAPPLE), 44);
    EXPECT_EQ(Submarine(record)["store"]["items"][std::to_string(SUB_PINEAPPLE)], 6);
    EXPECT_TRUE(Command("party_submarine_map_end", {{"id", SUB_PARTY}, {"items", items}}).contains("error"))
        << "once per start";
    // One start has burned one of three fuel, so it is the store and not the fuel that stops this
    // one.
    EXPECT_TRUE(Start().contains("error")) << "the store holds items";

    const Json other = Command("story_action_battlepass", {{"aid", SUB_PARTY}});
    ASSERT_FALSE(other.contains("error")) << other.dump();
    EXPECT_FALSE(Changed(other)["story_actions"][std::to_string(SUB_PARTY)]["submarine"].contains("store"))
        << "other party answers never repeat the store";
}

TEST_F(DevServerPartySubmarineTest, TheStoreIsSoldForItsClearPricesOrTakenWithRoom)
{
    // Type 1 takes the stored goods into the storage, type 2 sells them.
    const auto clear = [this](int type) { return Command("party_submarine_store_clear", {{"id", SUB_PARTY}, {"type", type}}); };
    EXPECT_TRUE(clear(2).contains("error")) << "the store is empty";
    ASSERT_FALSE(Start().contains("error"));
    // Fills the storage to its 50 and leaves six pineapples in the store, the state in which
    // taking must fail and selling must work.
    const Json items = {{std::to_string(SUB_PINEAPPLE), 50}};
    ASSERT_FALSE(Command("party_submarine_map_end", {{"id", SUB_PARTY}, {"items", items}}).contains("error"));
    // Counted just before the sale, so the check below rests on the difference alone: six
    // pineapples at one coin each.
    const int coins = Held(Record(), 1);
    EXPECT_TRUE(clear(1).contains("error")) << "the full storage has no room for the six stored";
    EXPECT_TRUE(clear(3).contains("error")) << "no such type";
    EXPECT_TRUE(Command("party_submarine_store_clear", {{"id", 999}, {"type", 2}}).contains("error")) << "no party";
    Json unchanged = Record();
    EXPECT_EQ(Submarine(unchanged)["store"]["items"][std::to_string(SUB_PINEAPPLE)], 6) << "refusals change nothing";

    const Json sold = clear(2);
    ASSERT_FALSE(sold.contains("error")) << sold.dump();
    Json record = Record();
    EXPECT_EQ(Held(record, 1), coins + 6) << "a coin each";
    EXPECT_EQ(Held(record, SUB_PINEAPPLE), 44) << "sold, not taken";
    EXPECT_FALSE(Submarine(record).contains("store"));
    EXPECT_TRUE(clear(2).contains("error")) << "once emptied";

    // A new start is possible because the sale emptied the store. The storage is still full, so
    // both pineapples of this run end up in the store.
    ASSERT_FALSE(Start().contains("error"));
    ASSERT_FALSE(Command("party_submarine_map_end", {{"id", SUB_PARTY}, {"items", {{std::to_string(SUB_PINEAPPLE), 2}}}})
                     .contains("error"));
    Json stored = Record();
    ASSERT_EQ(Submarine(stored)["store"]["items"][std::to_string(SUB_PINEAPPLE)], 2);
    // Room for the two once four held are cleared from the storage.
    ASSERT_FALSE(Command("story_action_clear_store", {{"aid", SUB_PARTY}, {"items", {{std::to_string(SUB_PINEAPPLE), 4}}}})
                     .contains("error"));
    const Json taken = clear(1);
    ASSERT_FALSE(taken.contains("error")) << taken.dump();
    // 44 held, less 4 cleared, plus the 2 from the store.
    EXPECT_EQ(Held(Record(), SUB_PINEAPPLE), 42) << "moved into the storage";
}

TEST_F(DevServerPartySubmarineTest, AnUpgradeTakesTheNextLevelsPrice)
{
    EXPECT_TRUE(Command("party_submarine_upgrade", {{"id", SUB_PARTY}, {"p", 9}}).contains("error")) << "no element";
    const Json answer = Command("party_submarine_upgrade", {{"id", SUB_PARTY}, {"p", 1}});
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    EXPECT_EQ(Answered(answer)["upgrd"]["1"], 2);
    Json record = Record();
    // The level took 20 of the 30 submarine coins and the parts held. The 10 left are too few for
    // the level after it.
    EXPECT_EQ(Held(record, SUB_COIN), 10);
    EXPECT_EQ(Held(record, SUB_PART_1), 0);
    EXPECT_TRUE(Command("party_submarine_upgrade", {{"id", SUB_PARTY}, {"p", 1}}).contains("error")) << "too few coins";
    EXPECT_TRUE(Command("party_submarine_upgrade", {{"id", SUB_PARTY}, {"p", 2}}).contains("error")) << "no part_2 left";
    // Reads the record afresh, as the copy above dates from before the two refusals. Element 1
    // must still be at level 2.
    EXPECT_EQ(Submarine(record = Record())["upgrd"]["1"], 2);
}

TEST_F(DevServerPartySubmarineTest, FreeFuelComesOnceDueAndDoublesForAnAdvert)
{
    const Json answer = Command("party_submarine_free", {{"id", SUB_PARTY}, {"adp_id", 1595}});
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    // The answer carries the time at which the next free fuel is due, so it has to lie ahead.
    EXPECT_GT(Answered(answer)["free"].get<std::int64_t>(), WallSecondsNow());
    // Three held plus a gift of two, doubled for the advert: 7. The refused second call leaves it
    // there.
    EXPECT_EQ(Held(Record(), SUB_FUEL), 3 + 2 * 2);
    EXPECT_TRUE(Command("party_submarine_free", {{"id", SUB_PARTY}}).contains("error")) << "not due yet";
    EXPECT_EQ(Held(Record(), SUB_FUEL), 7);
}

} // namespace
