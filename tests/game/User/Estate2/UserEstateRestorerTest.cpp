// The restorer: orders kept by id across records (lists kept unless sent,
// lock texts following every record), the open item and object orders, and
// serving an order for its items with no bank on a shortfall.

#include "game/User/Estate2/Estate2Fixture.h"

#include "Static/Items/Items.h"
#include "User/Estate2/UserEstateRestorer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Starts each test with four restorer orders applied on top of the fixture's catalogue, then
// changes them by further records or serves them. The orders differ in what they give and whether
// they are done, so the lists of open orders can be told apart by id. Serving is checked through
// the return value, the held items and the queued commands together.
class UserEstateRestorerTest : public test::Estate2Fixture {
protected:
    static constexpr int COINS = 1;
    static constexpr int STONE = 10;
    static constexpr int BRICK = 11;

    UserEstateRestorerTest()
        : Estate2Fixture(R"({"items": {"1": {"id": 1, "#id": "Money1"}, "2": {"id": 2, "#id": "Money2"},
            "10": {"id": 10, "#id": "Stone"}, "11": {"id": 11, "#id": "Brick"}}})")
    {
        // 3 takes stones for coins; 5 takes bricks for a statue; 7 gives both but is done; 9 gives nothing.
        Apply(R"({"restorer": {"tm": 1700000600, "orders": {
            "3": {"in_items": [{"id": 10, "cnt": 4}], "out_items": [{"id": 1, "cnt": 30}], "lock_icon": "lock_a"},
            "5": {"in_items": [{"id": 11, "cnt": 2}], "out_entity": [{"ent_id": 990, "cnt": 1}]},
            "7": {"out_items": [{"id": 1, "cnt": 1}], "out_entity": [{"ent_id": 991, "cnt": 1}], "end": 0},
            "9": {"in_items": [{"id": 10, "cnt": 1}]}}}})");
    }

    static UserEstateRestorer& Restorer() { return *Estate().UserEstateRestorer; }

    // Reduces an order collection to its ids in iteration order, so the expected lists depend on
    // that order too.
    static std::vector<int> Ids(const UserEstateRestorer::Orders& orders)
    {
        std::vector<int> ids;
        for (const auto& [id, order] : orders) {
            ids.push_back(id);
        }
        return ids;
    }
};

TEST_F(UserEstateRestorerTest, OrdersAreKeptByIdAndARecordChangesOnlyWhatItSends)
{
    EXPECT_TRUE(Restorer().HaveData());
    EXPECT_EQ(Restorer().GetTimer(), 600);
    EXPECT_EQ(Restorer().GetInItem(), Game::Static->Items->Get(STONE));

    Apply(R"({"restorer": {"tm": 1699999000}})");
    // 1699999000 - 1700000000 = -1000: a time already past gives a negative timer and is not cut
    // off at 0.
    EXPECT_EQ(Restorer().GetTimer(), -1000);
    EXPECT_EQ(Restorer().orders.size(), 4U) << "only \"tm\": every order is kept";

    // Order 3 sends only its outputs, so its inputs stay while the lock icon, also left out, is
    // cleared. Order 12 is new and is added even with an empty body.
    Apply(R"({"restorer": {"orders": {"3": {"out_items": [{"id": 1, "cnt": 50}]}, "12": {}}}})");
    const UserEstateRestorerOrder& order = Restorer().orders.at(3);
    EXPECT_EQ(order.InItems(), (std::vector<ItemCount>{ItemCount(STONE, 4)})) << "kept";
    EXPECT_EQ(order.OutItems(), (std::vector<ItemCount>{ItemCount(COINS, 50)}));
    EXPECT_EQ(order.LockIcon(), "") << "cleared";
    EXPECT_EQ(Restorer().Tm, 1699999000) << "no \"tm\": kept";
    EXPECT_EQ(Ids(Restorer().orders), (std::vector<int>{3, 5, 7, 9, 12}));
}

TEST_F(UserEstateRestorerTest, TheOpenOrdersAreThoseNotEndedThatGiveItemsOrObjects)
{
    // Order 7 is left out of both lists although its "end" is 0: the presence of the field closes
    // an order, not its value. Order 9 gives nothing and so fits neither list.
    EXPECT_EQ(Ids(Restorer().GetItemOrders()), std::vector<int>{3});
    EXPECT_EQ(Ids(Restorer().GetEntityOrders()), std::vector<int>{5});
    // Leaving "end" out opens order 7 again, while its item and object lists are kept from the
    // first record.
    Apply(R"({"restorer": {"orders": {"7": {}}}})");
    EXPECT_EQ(Ids(Restorer().GetItemOrders()), (std::vector<int>{3, 7})) << "open again: in both";
    EXPECT_EQ(Ids(Restorer().GetEntityOrders()), (std::vector<int>{5, 7}));
}

TEST_F(UserEstateRestorerTest, AnOrderIsServedForItsItemsAndAShortfallSendsNothing)
{
    // One stone short of the 4 that order 3 takes, so the call must return false and leave all 3
    // in place.
    Hold({{STONE, 3}, {BRICK, 2}});
    EXPECT_FALSE(Restorer().RunItemContract(3));
    EXPECT_FALSE(Restorer().RunItemContract(42)) << "an unknown id";
    EXPECT_TRUE(Queued.empty());
    EXPECT_TRUE(Windows->Banks.empty()) << "no bank";
    EXPECT_EQ(Held(STONE), 3);

    Hold({{STONE, 6}, {BRICK, 2}, {COINS, 0}});
    // 6 - 4 leaves 2 stones, and the 30 coins are added at once without waiting for the server.
    EXPECT_TRUE(Restorer().RunItemContract(3));
    EXPECT_EQ(Held(STONE), 2);
    EXPECT_EQ(Held(COINS), 30);
    // Only the 2 bricks are taken locally; the command is the same as for an item order and
    // differs just in its id.
    EXPECT_TRUE(Restorer().RunEntityContract(5));
    EXPECT_EQ(Held(BRICK), 0) << "the statue comes with the answer";
    ASSERT_EQ(Queued.size(), 2U);
    EXPECT_EQ(Queued[0]["action"], "estate2_restorer_order_end");
    EXPECT_EQ(Queued[0]["id"], 3);
    EXPECT_EQ(Queued[1]["id"], 5);
}

} // namespace
