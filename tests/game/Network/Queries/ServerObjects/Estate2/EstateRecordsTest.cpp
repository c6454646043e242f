/*
 * Checks the estate order records and the user's restorer order that is updated from them. The
 * order's answers depend on the game time, so its tests run against a fixed clock and compare the
 * sent times with it. The restorer tests apply two updates in a row, because the point there is
 * what the second one keeps, replaces or clears.
 */
#include "game/Network/Queries/ServerObjects/RecordTestSupport.h"

#include "Core/GameTime.h"
#include "Network/Queries/ServerObjects/Estate2/ServerEstate2Data.h"
#include "User/Estate2/UserEstateRestorerOrder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using recordtest::ReadClean;

// Pins the device clock to NOW for each test and resets the game time afterwards, so that the
// fixed clock does not leak into other tests.
class ServerEstate2OrderTest : public ::testing::Test {
protected:
    static constexpr std::int64_t NOW = 1'716'450'000;

    ServerEstate2OrderTest()
    {
        GameTime::Reset();
        GameTime::SetDeviceClock([] { return NOW; });
        GameTime::SetDirty();
    }
    ~ServerEstate2OrderTest() override { GameTime::Reset(); }
};

TEST_F(ServerEstate2OrderTest, TimingFollowsTheDeadlineAndThePostman)
{
    // Left is the deadline minus NOW, held at 0 once passed and -1 without a deadline: 1716450600
    // - 1716450000 gives 600. The timer is needed while Left is above 0. An order is available
    // when its "tm" has come and its deadline has not, while the postman looks at "tm" alone. The
    // last case sets both times to NOW: "tm" then counts as reached and the deadline as passed.
    struct Case {
        const char* Json;
        std::int64_t Left;
        bool Timer;
        bool Available;
        bool Postman;
        bool Failed;
    };
    const std::vector<Case> cases = {
        // No deadline: availability follows "tm" alone.
        {R"({"tm":1716449000})", -1, false, true, true, false},
        {R"({"tm":1716451000})", -1, false, false, false, false},
        // Deadline ahead.
        {R"({"tm":1716449000,"order_etm":1716450600})", 600, true, true, true, false},
        {R"({"tm":1716451000,"order_etm":1716450600})", 600, true, false, false, false},
        // Deadline passed: failed unless the order was done.
        {R"({"tm":1716449000,"order_etm":1716440000})", 0, false, false, true, true},
        {R"({"tm":1716449000,"order_etm":1716440000,"end":true})", 0, false, false, true, false},
        {R"({"tm":1716450000,"order_etm":1716450000})", 0, false, false, true, true},
    };
    for (const auto& c : cases) {
        auto order = ReadClean<ServerEstate2Order>(c.Json);
        EXPECT_EQ(order.LeftOrderTime(), c.Left) << c.Json;
        EXPECT_EQ(order.NeedOrderTimer(), c.Timer) << c.Json;
        EXPECT_EQ(order.OrderAvailable(), c.Available) << c.Json;
        EXPECT_EQ(order.PostmanAvailable(), c.Postman) << c.Json;
        EXPECT_EQ(order.OrderFailed(), c.Failed) << c.Json;
    }
}

TEST_F(ServerEstate2OrderTest, TheSpeedUpPriceIsTheFirstOneAndNoneWithoutPrices)
{
    auto order = ReadClean<ServerEstate2Order>(R"({"global_speed_up":[{"id":2,"cnt":8},{"id":1,"cnt":900}]})");
    ASSERT_TRUE(order.GlobalSpeedUpPrice());
    // The first entry of the list is taken, here 8 of item 2, whatever the later entries offer.
    EXPECT_EQ(*order.GlobalSpeedUpPrice(), ItemCount(2, 8));

    // An empty list and a missing one both give no price.
    EXPECT_FALSE(ReadClean<ServerEstate2Order>(R"({"global_speed_up":[]})").GlobalSpeedUpPrice());
    EXPECT_FALSE(ReadClean<ServerEstate2Order>(R"({})").GlobalSpeedUpPrice());
}

TEST_F(ServerEstate2OrderTest, ADirtyMarkIsTheClientsAndNeverRead)
{
    auto order = ReadClean<ServerEstate2Order>(R"({"Dirty":true,"dirty":true})");
    // Neither spelling of the key is read, so a server answer cannot mark an order as changed.
    EXPECT_FALSE(order.Dirty);

    order.SetDirty();
    EXPECT_TRUE(order.Dirty);
    // The mark is not written either, so it never leaves the client.
    EXPECT_FALSE(engine::json::ToJson(order).contains("Dirty"));
}

TEST(UserEstateRestorerOrderTest, ListsChangeOnlyWhenSentAndTheLockAlwaysFollows)
{
    UserEstateRestorerOrder order;
    order.Update(ReadClean<ServerEstateRestorerOrder>(
        R"({"in_items":[{"id":3,"cnt":5}],"out_entity":[{"ent_id":990,"cnt":1}],"end":0,"lock_icon":"a","lock_desc":"d"})"));

    // This update sends neither "in_items" nor "out_entity" nor "lock_desc", which is what
    // separates the two rules below.
    order.Update(ReadClean<ServerEstateRestorerOrder>(R"({"out_items":[{"id":70,"cnt":2}],"lock_icon":"b"})"));

    // The list from the first update survives, because a list that is not sent is left as it was.
    EXPECT_EQ(order.InItems(), std::vector<ItemCount>{ItemCount(3, 5)});
    EXPECT_EQ(order.OutItems(), std::vector<ItemCount>{ItemCount(70, 2)});
    ASSERT_TRUE(order.OutEntities());
    EXPECT_EQ(order.OutEntities()->at(0).EntityId, 990);
    // Never sent by either update, so it is still absent.
    EXPECT_FALSE(order.NeedItems());
    EXPECT_EQ(order.LockIcon(), "b");
    // The description "d" is gone: the lock's texts are taken over from each update, even when one
    // is missing from it.
    EXPECT_EQ(order.LockDesc(), "");
    EXPECT_FALSE(order.End());
}

TEST(UserEstateRestorerOrderTest, AnEmptyListSentReplacesTheKnownOne)
{
    UserEstateRestorerOrder order;
    order.Update(ReadClean<ServerEstateRestorerOrder>(R"({"in_items":[{"id":3,"cnt":5}]})"));
    order.Update(ReadClean<ServerEstateRestorerOrder>(R"({"in_items":[]})"));

    // The list must be present and empty. An absent one would mean that the items are unknown, and
    // the old 5 of item 3 would mean that the update was ignored.
    ASSERT_TRUE(order.InItems());
    EXPECT_TRUE(order.InItems()->empty());
}

} // namespace
