// The development server's delivery car on the sample player: a search paid by
// kind, offers for a deliverable item, the purchase, the goods taken and the
// driver's rest; every step out of turn is refused and changes nothing.

#include "integration/DevServerFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// Kind 1 of the sample catalogue costs 5 crystals (3 in a sale) for a day's
// search; wheat (item 10) is deliverable at one coin a piece.
class DevServerDeliveryTest : public DevServerMapTest {
protected:
    // Item ids are the keys of the record's "items" map. The player starts with 25 crystals, which
    // the refusals in the second test must leave as they are.
    static constexpr int CRYSTALS = 2;
    static constexpr int COINS = 1;
    static constexpr int WHEAT = 10;
    static constexpr int EGG = 11;

    // Whole seconds since the epoch on the wall clock, the unit of the car's "etm" and "tm", so
    // the two can be subtracted and compared directly.
    static std::int64_t Now()
    {
        return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    }
    // The record is const, so operator[] cannot add a missing key: use this only for items the
    // player already holds.
    static int Held(const Json& record, int id) { return record["items"][std::to_string(id)].get<int>(); }
};

// One run through the whole cycle. Each command relies on the state left by the one before it, so
// the steps cannot be reordered.
TEST_F(DevServerDeliveryTest, ASearchPaidByKindFindsOffersWhoseGoodsAreBoughtAndTaken)
{
    Json answer = Command("scarinit", {{"pid", 1}});
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    EXPECT_EQ(Held(Changed(answer), CRYSTALS), 20);
    // The clock is read again after the answer, so the difference may fall slightly short of
    // 86400; the tolerance of 5 seconds absorbs that.
    const std::int64_t searchEnd = Changed(answer)["scar"]["etm"].get<std::int64_t>();
    EXPECT_NEAR(static_cast<double>(searchEnd - Now()), 86400.0, 5.0) << "the kind's one day";

    answer = Command("scarfind", {{"id", WHEAT}});
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    EXPECT_EQ(Changed(answer)["scar"]["it"], WHEAT);
    EXPECT_EQ(Changed(answer)["scar"]["its"], Json::parse(R"([{"price": {"id": 1, "cnt": 5}, "cnt": 5},
        {"price": {"id": 1, "cnt": 10}, "cnt": 10}, {"price": {"id": 1, "cnt": 20}, "cnt": 20}])"));

    // Offer ids count from one: 2 is the middle offer, 10 wheat for 10 coins, which takes 1500
    // coins to 1490.
    answer = Command("scarbuyit", {{"id", 2}});
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    EXPECT_EQ(Held(Changed(answer), COINS), 1490);
    // The bought goods wait in the car as "cnt" and reach the stock only with "scargetit", which
    // turns 12 wheat into 22.
    EXPECT_EQ(Changed(answer)["scar"]["cnt"], 10);
    EXPECT_FALSE(Changed(answer)["scar"].contains("its"));

    answer = Command("scargetit", Json::object());
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    EXPECT_EQ(Held(Changed(answer), WHEAT), 22);
    EXPECT_GT(Changed(answer)["scar"]["tm"].get<std::int64_t>(), Now()) << "the driver rests";

    ExpectRefused({
        {"a new search while the driver rests", "scarinit", {{"pid", 1}}},
        {"the rest cut short without a ticket", "scarup", Json::object()},
        {"the goods taken twice", "scargetit", Json::object()},
    });
    // Read afresh from the record, not from an answer, to show that the second "scargetit" added
    // no wheat and the refused search took no crystals.
    const Json record = Record();
    EXPECT_EQ(Held(record, WHEAT), 22);
    EXPECT_EQ(Held(record, CRYSTALS), 20);
}

TEST_F(DevServerDeliveryTest, StepsOutOfTurnAreRefusedAndACancelDropsTheItemLookedFor)
{
    ExpectRefused({
        {"an unknown kind", "scarinit", {{"pid", 99}}},
        {"the sale price outside a sale", "scarinit", {{"pid", 1}, {"offer", 1}}},
        {"a search that was never paid", "scarfind", {{"id", WHEAT}}},
        {"a purchase without offers", "scarbuyit", {{"id", 1}}},
        {"a cancel with nothing looked for", "scarcancel", Json::object()},
    });
    EXPECT_EQ(Held(Record(), CRYSTALS), 25) << "a refusal takes nothing";

    // A paid search has to be running here, so that the egg is refused for being undeliverable and
    // not for want of a search.
    ASSERT_FALSE(Command("scarinit", {{"pid", 2}}).contains("error"));
    ExpectRefused({
        {"a second search while one runs", "scarinit", {{"pid", 1}}},
        {"an item the car cannot deliver", "scarfind", {{"id", EGG}}},
    });
    ASSERT_FALSE(Command("scarfind", {{"id", WHEAT}}).contains("error"));
    // Wheat brings three offers, so id 4 is the first one past the end.
    ExpectRefused({{"an offer out of the list", "scarbuyit", {{"id", 4}}}});

    // The cancel clears the item and its offers but returns no crystals: 25 - 12 stays 13.
    const Json answer = Command("scarcancel", Json::object());
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    EXPECT_FALSE(Changed(answer)["scar"].contains("it"));
    EXPECT_FALSE(Changed(answer)["scar"].contains("its"));
    EXPECT_EQ(Held(Record(), CRYSTALS), 13) << "kind 2 cost 12 crystals";
}

} // namespace
