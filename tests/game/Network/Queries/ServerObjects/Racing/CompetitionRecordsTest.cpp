/*
 * Reads short JSON texts into race and mini-game schedule records and checks which members the
 * given keys set. The reading goes through ReadClean, so a reported parsing problem fails the test
 * as well.
 */
#include "game/Network/Queries/ServerObjects/RecordTestSupport.h"

#include "Network/Queries/ServerObjects/Racing/ServerRaces.h"
#include "Network/Queries/ServerObjects/Schedules/ServerMiniGameSchedule.h"

#include <gtest/gtest.h>

namespace {

using recordtest::ReadClean;

TEST(CompetitionRecordsTest, ARaceTaskHasAnItemOnlyWhenItNamesOne)
{
    // Task 2 names item 0, which still counts as naming one: the presence of "it" decides, not its
    // value.
    auto races = ReadClean<ServerRaces>(
        R"({"cmmnt":{"c-77":{"data":{"1":{"num":1,"rm":0,"end":0},"2":{"num":2,"it":0}}}}})");
    const auto& tasks = *races.Communities->at("c-77").Tasks;

    EXPECT_FALSE(tasks.at(1).HasItem());
    EXPECT_EQ(tasks.at(1).Removed, 0);
    EXPECT_EQ(tasks.at(1).End, 0);
    EXPECT_TRUE(tasks.at(2).HasItem());
}

TEST(CompetitionRecordsTest, AMiniGameScheduleReadsTheScheduleKeysToo)
{
    // "id" and "etime" belong to the general schedule, "game_type" to the mini-game; one flat
    // object fills both.
    auto schedule = ReadClean<ServerMiniGameSchedule>(
        R"({"id":4,"stime":100,"etime":200,"type":1,"game_type":"submarine","available":true})");

    EXPECT_EQ(schedule.Id, 4);
    EXPECT_EQ(schedule.EndTime, 200);
    EXPECT_EQ(schedule.GameType, "submarine");
    EXPECT_EQ(schedule.Available, true);
    EXPECT_FALSE(schedule.InitLevel);
}

} // namespace
