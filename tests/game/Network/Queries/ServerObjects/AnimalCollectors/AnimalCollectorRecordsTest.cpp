/*
 * Checks the records of the animal collectors, which share members but take their animal count
 * from different JSON keys, and checks that a product state that was not sent stays absent.
 */
#include "game/Network/Queries/ServerObjects/RecordTestSupport.h"

#include "Network/Queries/ServerObjects/User/ServerUser.h"

#include <gtest/gtest.h>

namespace {

using recordtest::ReadClean;

TEST(AnimalCollectorRecordsTest, EachKindCountsItsAnimalsUnderItsOwnKey)
{
    auto user = ReadClean<ServerUser>(
        R"({"bee":{"slots":3,"dogs":4},"hedgehogs":{"hedgehogs":2},"squirrels":{"squirrels":5},"dogs":{"dogs":1}})");

    // The bee section counts its animals under "dogs", so 4 lands in AnimalsCount, while Bee stays
    // absent as no "bee" key was sent inside the section.
    EXPECT_FALSE(user.Bees->Bee);
    EXPECT_EQ(user.Bees->AnimalsCount, 4);
    EXPECT_EQ(user.Bees->Slots, 3);
    EXPECT_EQ(user.Hedgehogs->Hedgehogs, 2);
    EXPECT_EQ(user.Squirrels->Squirrels, 5);
    EXPECT_FALSE(user.Dogs->Squirrels);
    EXPECT_EQ(user.Dogs->AnimalsCount, 1);
}

TEST(AnimalCollectorRecordsTest, ASectionWithoutSlotLeavesTheProductStateAbsent)
{
    auto bees = ReadClean<ServerBees>(R"({"tree":[{"id":501,"h":2.5,"tm":9,"sp":0.25,"areaId":1}]})");

    EXPECT_FALSE(bees.Slot);
    ASSERT_EQ(bees.Trees->size(), 1u);
    EXPECT_EQ(bees.Trees->at(0).AreaId, 1);
    EXPECT_FLOAT_EQ(bees.Trees->at(0).Speed, 0.25f);

    auto slot = ReadClean<ServerBees>(R"({"slot":{"h":1.5}})").Slot;
    ASSERT_TRUE(slot);
    // 1.5 has an exact float form, so plain equality holds.
    EXPECT_EQ(slot->HiveValue, 1.5f);
    EXPECT_FALSE(slot->Speed);
}

} // namespace
