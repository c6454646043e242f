// The development server's day progress of a flower event: the sample
// catalogue's field (200) grows wheat (item 10, contract 1: two wheat a
// harvest, finished early for a crystal). A running second flower event (530)
// asks for five wheat on its first day and its next day waits; a second event
// (531) whose time is over asks for wheat too. Each harvest counts towards the
// running event's current day only, up to its count.

#include "integration/DevServerFixture.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>

namespace {

class DevServerFlowerWeekProgressTest : public DevServerMapTest {
protected:
    static constexpr int FIELD = 200;
    static constexpr int WHEAT = 10;

    void SetUp() override
    {
        const auto now = static_cast<std::int64_t>(std::time(nullptr));
        const Json wheat = {{"type", "item"}, {"item", {{"id", WHEAT}, {"cnt", 5}}}};
        Edit(Server.DataFolder() / "player.json", [now, wheat](Json& player) {
            player["action"]["530"] = {{"id", 530}, {"type", "fw2"}, {"tm", now + 3600}, {"stp", 1},
                {"week", {{"1", {{"stm", now - 100}, {"task", {{"1", {{"cnt", 5}, {"prg", 0}, {"data", wheat}}},
                                                              {"2", {{"cnt", 5}, {"prg", 0}, {"data", wheat}}}}}}},
                             {"2", {{"stm", now + 1000}, {"task", {{"1", {{"cnt", 5}, {"prg", 0}, {"data", wheat}}}}}}}}}};
            player["action"]["531"] = {{"id", 531}, {"type", "fw3"}, {"tm", now - 10}, {"stp", 1},
                {"week", {{"1", {{"stm", now - 1000}, {"task", {{"1", {{"cnt", 5}, {"prg", 0}, {"data", wheat}}}}}}}}}};
        });
        DevServerMapTest::SetUp();
    }

    // Plants, finishes and harvests the field's wheat.
    Json Harvest()
    {
        EXPECT_FALSE(Command("contrstrt", {{"obj", {{"id", 10}, {"sid", 1}, {"cid", 1}}}}).contains("error"));
        EXPECT_FALSE(Command("contrendforce", {{"id", 10}, {"sid", 1}, {"c", 1}}).contains("error"));
        return Command("contrend", {{"obj", {{"id", 10}, {"sid", 1}}}});
    }
    Json Day(int offer, int week, int day) { return Record()["action"][std::to_string(offer)]["week"][std::to_string(week)]["task"][std::to_string(day)]; }
};

TEST_F(DevServerFlowerWeekProgressTest, AHarvestCountsTowardsTheRunningEventsCurrentDayUpToItsCount)
{
    ASSERT_FALSE(Command("objadd", {{"obj", Placement(10, FIELD, 10, 1)}}).contains("error"));
    const Json first = Harvest();
    ASSERT_FALSE(first.contains("error")) << first.dump();
    EXPECT_EQ(Changed(first)["action"]["530"]["week"]["1"]["task"]["1"]["prg"], 2) << "the answer carries the progress";
    for (int harvest = 0; harvest < 3; ++harvest) {
        ASSERT_FALSE(Harvest().contains("error"));
    }
    EXPECT_EQ(Day(530, 1, 1)["prg"], 5) << "up to the day's count";
    EXPECT_EQ(Day(530, 1, 2)["prg"], 0) << "the next day waits for its turn";
    EXPECT_EQ(Day(530, 2, 1)["prg"], 0) << "a week not started counts nothing";
    EXPECT_EQ(Day(531, 1, 1)["prg"], 0) << "an event whose time is over counts nothing";
}

} // namespace
