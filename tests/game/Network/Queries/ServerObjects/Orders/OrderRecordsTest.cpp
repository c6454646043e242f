/*
 * Reads car orders, a user's market and a grill bar slot from inline JSON, mostly to pin how a
 * missing value differs from an empty or false one. The last test also calls a method of the slot
 * that takes the current time, so it pins the global game clock and resets it at the end.
 */
#include "game/Network/Queries/ServerObjects/RecordTestSupport.h"

#include "Core/GameTime.h"
#include "Network/Queries/ServerObjects/GrillBar/ServerGrillBarSlot.h"
#include "Network/Queries/ServerObjects/Market/ServerUserMarket.h"
#include "Network/Queries/ServerObjects/Orders/ServerCarOrders.h"
#include "Network/Queries/ServerObjects/User/ServerUser.h"

#include <gtest/gtest.h>

namespace {

using recordtest::ReadClean;

TEST(OrderRecordsTest, ACarOrderWithoutFreeOrTypeIsNotFreeAndUntyped)
{
    auto orders = ReadClean<ServerCarOrders>(R"({"orders":{"4":{"it":[{"id":3,"cnt":1}]},"5":{"free":false,"type":"ny2"}}})");

    const auto& plain = orders.CarOrders->at(4);
    EXPECT_EQ(plain.Free.value_or(false), false);
    // This tests whether a value is present, not what it is: a missing "free" stays unset, and the
    // reader supplies the default with value_or. A missing type is an empty text instead.
    EXPECT_FALSE(plain.Free);
    EXPECT_EQ(plain.Type, "");
    EXPECT_EQ(orders.CarOrders->at(5).Type, "ny2");
    EXPECT_FALSE(orders.Reward);
}

TEST(OrderRecordsTest, AnEmptyRewardListIsToldApartFromNoReward)
{
    auto orders = ReadClean<ServerCarOrders>(R"({"reward":[]})");

    ASSERT_TRUE(orders.Reward);
    EXPECT_TRUE(orders.Reward->empty());
    EXPECT_FALSE(orders.ExtraReward);
}

TEST(OrderRecordsTest, MarketSlotsKeepTheirNumbersAndEmptySlotsHaveNoGoods)
{
    auto market = ReadClean<ServerUserMarket>(
        R"({"slots":6,"data":{"9":{"ad":5},"2":{"it":{"id":3,"cnt":10,"rcnt":45}}}})");

    ASSERT_EQ(market.Slots->size(), 2u);
    // The slots keep the order of the answer, so 9 comes before 2, where a sorted map would begin
    // with 2. The size above counts the two entries sent, not the "slots" value of 6.
    EXPECT_EQ(market.Slots->begin()->first, 9);
    EXPECT_FALSE(market.Slots->at(9).Item);
    EXPECT_EQ(market.Slots->at(2).Item->Price, 45);
    EXPECT_EQ(market.Slots->at(2).Item->Count, 10);
    EXPECT_FALSE(market.Slots->at(2).AdTime);
}

TEST(OrderRecordsTest, ResettingAGrillBarSlotEndsItsCooldownNow)
{
    GameTime::Reset();
    GameTime::SetDeviceClock([] { return std::int64_t{1'716'480'000}; });
    GameTime::SetDirty();

    auto slot = ReadClean<ServerGrillBarSlot>(R"({"icon":"grill_corn"})");
    EXPECT_FALSE(slot.Cooldown);

    // The cooldown lies 10000 past the pinned clock. ResetCD moves it back to the current time and
    // does not unset it.
    slot.Cooldown = 1'716'490'000;
    slot.ResetCD();
    EXPECT_EQ(slot.Cooldown, 1'716'480'000);
    GameTime::Reset();
}

} // namespace
