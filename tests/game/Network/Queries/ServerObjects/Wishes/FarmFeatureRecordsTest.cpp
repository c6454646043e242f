/*
 * Reads small JSON documents into the wish, expedition and lottery records and checks what each
 * record derives or defaults: a wish's type, the keys of the alarm map, a slot count and an empty
 * lottery field. Read with a Problems list is used where some keys must be reported; ReadClean
 * takes the rest.
 */
#include "game/Network/Queries/ServerObjects/RecordTestSupport.h"

#include "Network/Queries/ServerObjects/Expedition/ServerExpedition.h"
#include "Network/Queries/ServerObjects/Lottery/ServerLottery.h"
#include "Network/Queries/ServerObjects/Wishes/ServerUserWishes.h"
#include "Network/Queries/ServerObjects/User/ServerUser.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::json::Problems;
using recordtest::Read;
using recordtest::ReadClean;

TEST(ServerUserWishTest, TheTypeFollowsTheSlotThenTheTreeObject)
{
    struct Case {
        const char* Json;
        UserWishType Type;
    };
    // A slot wins over the tree fields, so the second case is still Train. FruitTrees needs both
    // area_id and obj_id; either one alone gives None.
    const std::vector<Case> cases = {
        {R"({"slot_id":3})", UserWishType::Train},
        {R"({"slot_id":3,"area_id":1,"obj_id":77})", UserWishType::Train},
        {R"({"area_id":1,"obj_id":77})", UserWishType::FruitTrees},
        {R"({"area_id":1})", UserWishType::None},
        {R"({"obj_id":77})", UserWishType::None},
        {R"({})", UserWishType::None},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadClean<ServerUserWish>(c.Json).Type(), c.Type) << c.Json;
    }
}

TEST(ServerUserWishTest, AWishWithoutStatusHoldsZeroNotAbsent)
{
    EXPECT_EQ(ReadClean<ServerUserWish>(R"({"slot_id":3})").Status, 0);
    EXPECT_EQ(ReadClean<ServerUserWish>(R"({"status":2})").Status, 2);
    EXPECT_FALSE(ReadClean<ServerUserWish>(R"({})").User);
}

TEST(ServerUserWishesTest, AlarmsAreKeyedByTheWishTypesNumberOrName)
{
    // A number and a lower-case name both work as keys, but writing uses the type's own name: "1"
    // comes back as "FruitTrees" and "train" as "Train".
    auto wishes = ReadClean<ServerUserWishes>(R"({"alarm":{"1":{"tm":10},"train":{"tm":20,"etm":30}}})");

    ASSERT_EQ(wishes.Alarms->size(), 2u);
    EXPECT_EQ(wishes.Alarms->at(UserWishType::FruitTrees).CreateTime, 10);
    EXPECT_EQ(wishes.Alarms->at(UserWishType::Train).EndTime, 30);
    EXPECT_FALSE(wishes.Trees);
    EXPECT_EQ(engine::json::ToText(wishes), R"({"alarm":{"FruitTrees":{"tm":10},"Train":{"tm":20,"etm":30}}})");
}

TEST(ServerUserWishesTest, AnAlarmUnderAnUnknownWishTypeIsReportedAndSkipped)
{
    Problems problems;
    auto wishes = Read<ServerUserWishes>(R"({"alarm":{"7":{"tm":1},"Garden":{"tm":2},"2":{"tm":3}}})", problems);

    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0].Path, "alarm.7");
    EXPECT_EQ(problems[1].Path, "alarm.Garden");
    ASSERT_EQ(wishes.Alarms->size(), 1u);
    EXPECT_EQ(wishes.Alarms->at(UserWishType::Train).CreateTime, 3);
}

TEST(FarmFeatureRecordsTest, AnExpeditionWithoutSlotsLeavesTheCountUnchanged)
{
    // -1 stands for a missing key, which keeps it apart from a real count of 0.
    EXPECT_EQ(ReadClean<ServerExpedition>(R"({"prd":3})").SlotsCount, -1);
    EXPECT_EQ(ReadClean<ServerExpedition>(R"({"slots":0})").SlotsCount, 0);
}

TEST(FarmFeatureRecordsTest, ALotteryPrizeNeedsBothItsItemAndItsCount)
{
    // Only rit is given, so Rcnt has to stay empty instead of turning into 0.
    auto lottery = ReadClean<ServerLottery>(R"({"rit":2,"fused":0})");

    EXPECT_EQ(lottery.Rit, 2);
    EXPECT_FALSE(lottery.Rcnt);
    EXPECT_EQ(lottery.Fused, 0);
}

} // namespace
