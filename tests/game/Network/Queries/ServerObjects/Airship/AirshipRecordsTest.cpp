/*
 * Checks that the fair is read into the same kind of record from both places that carry it, the
 * player's section and the global one. The first test goes through the player's fair down to
 * single players and orders, and the second looks at what the global section fills in and what it
 * leaves out.
 */
#include "game/Network/Queries/ServerObjects/RecordTestSupport.h"

#include "Network/Queries/ServerObjects/Global/ServerGlobalData.h"
#include "Network/Queries/ServerObjects/User/ServerUser.h"

#include <gtest/gtest.h>

namespace {

using recordtest::Fixture;
using recordtest::ReadClean;

TEST(AirshipRecordsTest, ThePlayersFairOfARealAnswerLandsInItsMembers)
{
    auto user = ReadClean<ServerUser>(Fixture("player.json"));

    // The fair is optional in the player's record, and everything below dereferences it.
    ASSERT_TRUE(user.AirshipOffer);
    const auto& fair = *user.AirshipOffer;
    EXPECT_EQ(fair.Id, "fair2-3");
    EXPECT_EQ(fair.Capacity, 8);
    EXPECT_EQ(fair.NextCapacity, 10);
    // An ItemCount is the item id followed by the count, so this is 15 of item 2.
    EXPECT_EQ(fair.PriceCapacity, ItemCount(2, 15));
    EXPECT_EQ(fair.EndTime, 1716600000);
    EXPECT_EQ(fair.Channel->ServerId, "s2");
    EXPECT_EQ(fair.Data->MaxPlayersCount, 6);
    const auto& player = fair.Data->Players->at(1);
    EXPECT_EQ(player.Info->FirstName, "Mira");
    EXPECT_EQ(player.Score, 420);
    EXPECT_EQ(player.GotPrize, 0);
    EXPECT_EQ(player.AirshipTimeEnd, 1716550000);
    EXPECT_EQ(player.G->at(31), 4);
    EXPECT_EQ(player.CurProgress, 3);
    EXPECT_EQ(player.MaxProgress, 10);
    EXPECT_EQ(player.Reward, ItemCount(2, 5));
    // Both the item and the score come from the same order, so a mix-up between entries would
    // show.
    EXPECT_EQ(fair.Orders->at(2).ItemId, 31);
    EXPECT_EQ(fair.Orders->at(2).Score, 90);
    EXPECT_EQ(fair.Orders->at(2).Pize->at(0), ItemCount(2, 1));
}

TEST(AirshipRecordsTest, TheFairRoomOfTheGlobalSectionIsTheSameRecord)
{
    auto global = ReadClean<ServerGlobalData>(Fixture("global.json"));

    ASSERT_TRUE(global.AirshipOfferGlobal);
    EXPECT_EQ(global.AirshipOfferGlobal->Data->Players->at(2).Rank, 2);
    // The global answer carries no capacity and no orders, and these must be absent, so that code
    // can tell "not sent" from zero or an empty list.
    EXPECT_FALSE(global.AirshipOfferGlobal->Capacity);
    EXPECT_FALSE(global.AirshipOfferGlobal->Orders);
}

} // namespace
