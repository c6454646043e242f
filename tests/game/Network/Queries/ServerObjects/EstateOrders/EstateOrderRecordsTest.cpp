/*
 * Checks that the estate orders section of the stored player answer is read into the right
 * members, first the section's own numbers and then one order with its prices and contents. Most
 * of it is a check of key-to-member mapping, so it depends on the values in the fixture file.
 */
#include "game/Network/Queries/ServerObjects/RecordTestSupport.h"

#include "Network/Queries/ServerObjects/User/ServerUser.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using recordtest::Fixture;
using recordtest::ReadClean;

TEST(EstateOrderRecordsTest, TheEstateOrdersOfARealAnswerLandInTheirMembers)
{
    auto user = ReadClean<ServerUser>(Fixture("player.json"));

    // The section is optional, so the test stops here if it was not read.
    ASSERT_TRUE(user.EstateOrders);
    const auto& orders = *user.EstateOrders;
    EXPECT_EQ(orders.FreeTime, 1716100000);
    EXPECT_EQ(orders.ScoreNeed, 300);
    EXPECT_EQ(orders.FlightsTotal, 5);
    EXPECT_EQ(orders.FlightsLeft, 2);
    EXPECT_EQ(orders.Reward, ItemCount(2, 30));
    EXPECT_EQ(orders.OrderData->Count, 10);
    EXPECT_EQ(orders.OrderEtm, 1716200000);
    EXPECT_EQ(orders.OrderProgress, 6);
    EXPECT_EQ(orders.ActiveSlot, 1);

    const auto& order = orders.Orders->at(1);
    EXPECT_EQ(order.Cnt, 3);
    EXPECT_EQ(order.Stm, 1716000000);
    EXPECT_EQ(order.Time, 3600);
    EXPECT_EQ(order.BuyAdvertId, 85);
    EXPECT_EQ(order.BuyPos, 730);
    EXPECT_EQ(order.SpeedUp, ItemCount(2, 4));
    EXPECT_EQ(order.BuyItems, ItemCount(2, 12));
    EXPECT_EQ(order.Data->Image, "bread");
    // Each list is compared whole, which also fixes its length at one. The four numbers differ, so
    // a list read into the wrong member would show.
    EXPECT_EQ(order.Data->Items, std::vector<int>{25});
    EXPECT_EQ(order.Data->OutItems, std::vector<int>{26});
    EXPECT_EQ(order.Data->Contracts, std::vector<int>{301});
    EXPECT_EQ(order.Data->Entities, std::vector<int>{303});
}

} // namespace
