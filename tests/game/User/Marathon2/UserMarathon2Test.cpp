// The weekly marathon: days and weeks from the day count, the weeks and chest
// groups as records fill them, the countdown that rolls on by whole days, and
// taking a week day or a chest (what is given, what is sent, the day moving on).

#include "game/User/Marathon/MarathonFixture.h"

#include "Network/Queries/ServerObjects/Marathon/ServerMarathon2.h"
#include "User/MapStore/UserMapStore.h"
#include "User/Marathon2/UserMarathon2.h"
#include "User/Marathon2/UserMarathon2Day.h"
#include "User/Marathon2/UserMarathon2Week.h"
#include "User/UserItems.h"

#include "engine/json/Mapper.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// The base moment for the clock; the constructor's "next_day" lies 60 seconds before it.
constexpr std::int64_t NOW = 1'700'000'000;
constexpr std::int64_t DAY = UserMarathon2::DAY_SECONDS;
constexpr int BENCH = 400;

// Starts each test from one shared record, then changes the day, the clock or parts of the record.
// The day count, the moment of the next day and the taken marks together decide what can be taken,
// so tests set them separately.
class UserMarathon2Test : public test::MarathonFixture {
protected:
    UserMarathon2Test()
    {
        SetNow(NOW);
        // Day 3: week 1, day 4; its moment came a minute ago. Chest group 1 starts at day 0.
        Apply(R"({"day": 3, "next_day": 1699999940,
            "week_reward": {"1": {"data": {"3": {"items": [{"id": 1, "cnt": 30}], "end": true},
                "4": {"items": [{"id": 1, "cnt": 40}]}, "5": {"items": [{"id": 2, "cnt": 5}]}}}},
            "days_reward": {"1": {"sday": 0, "data": {"2": {"items": [{"id": 1, "cnt": 300}]},
                "4": {"entity": [{"ent_id": 400, "cnt": 1}]}, "7": {"items": [{"id": 2, "cnt": 20}]}}}}})");
    }

    // Each call installs a new clock that stands still at the given moment, so time does not pass
    // between two checks.
    static void SetNow(std::int64_t now)
    {
        GameTime::SetDeviceClock([now] { return now; });
        GameTime::SetDirty();
    }
    static UserMarathon2& Marathon() { return *Game::User->Marathon2; }
    // The week and the day must be in the records applied so far; the results of find are followed
    // without a check.
    static std::shared_ptr<UserMarathon2Day> WeekDay(int week, int day)
    {
        return Marathon().WeekRewards.find(week)->second->Days.find(day)->second;
    }
    // Looks in chest group 1, the one the constructor's record fills.
    static std::shared_ptr<UserMarathon2Day> Chest(int day)
    {
        return Marathon().DayPresentRewards.find(1)->second->Days.find(day)->second;
    }
    static void Apply(const std::string& part)
    {
        auto record = engine::json::FromText<ServerMarathon2>(part);
        ASSERT_TRUE(record.has_value()) << part;
        Marathon().Update(&*record);
    }
};

TEST_F(UserMarathon2Test, TheDayCountGivesTheWeekAndItsDay)
{
    struct Case {
        int CurDay;
        int Week;
        int WeekDay;
        int MinOne;
    };
    // The count starts at 0 while weeks and their days start at 1: 15 is two whole weeks and one
    // day, so week 3, day 2. CurDayMinOne is the plain count with 0 lifted to 1.
    for (const Case& c : {Case{0, 1, 1, 1}, Case{1, 1, 2, 1}, Case{6, 1, 7, 6}, Case{7, 2, 1, 7}, Case{15, 3, 2, 15}}) {
        Marathon().CurDay = c.CurDay;
        EXPECT_EQ(Marathon().CurWeek(), c.Week) << c.CurDay;
        EXPECT_EQ(Marathon().CurWeekDay(), c.WeekDay) << c.CurDay;
        EXPECT_EQ(Marathon().CurDayMinOne(), c.MinOne) << c.CurDay;
    }
}

TEST_F(UserMarathon2Test, RecordsFillWeeksAndGroupsWithoutMovingTheShownMomentBack)
{
    const auto& group = *Marathon().DayPresentRewards.find(1)->second;
    EXPECT_EQ(group.StartDay, 0);
    // The last day is the group's start plus its highest chest number, 0 + 7. Group 2 further down
    // gets 7 from 4 + 3.
    EXPECT_EQ(group.LastDay, 7);
    EXPECT_EQ(Marathon().WeekRewards.find(1)->second->StartDay, 1) << "no \"sday\": 1";
    EXPECT_EQ(Chest(4)->CurrentDay(), 4);
    EXPECT_EQ(WeekDay(1, 4)->CurrentDay(), 4) << "a week day is its own number";

    // This next day lies before the one already known. The model takes it over for its own
    // reckoning but leaves the countdown on the later moment.
    Apply(R"({"next_day": 1699990000, "week_reward": {"1": {"data": {"5": {"items": [{"id": 1, "cnt": 1}]}}}},
        "days_reward": {"2": {"sday": 4, "data": {"3": {"items": [{"id": 1, "cnt": 9}]}}}}})");
    EXPECT_EQ(Marathon().NextDayTime, 1699990000);
    EXPECT_EQ(Marathon().NextDayTimeToShow, 1699999940) << "the shown moment never moves back";
    EXPECT_EQ(WeekDay(1, 4)->Items, (std::vector<ItemCount>{ItemCount(COINS, 40)})) << "days not named stay";
    // Merging goes by day: day 5 is replaced as a whole, its crystals giving way to one coin,
    // while day 4 keeps its 40 coins.
    EXPECT_EQ(WeekDay(1, 5)->Items, (std::vector<ItemCount>{ItemCount(COINS, 1)}));
    EXPECT_EQ(Marathon().DayPresentRewards.find(2)->second->LastDay, 7);
    EXPECT_EQ(Marathon().GetCurrentPresentWeek(), Marathon().DayPresentRewards.find(1)->second)
        << "group 2 starts at day 4";
    // On day 4 group 1 is still within its days, which last to 7, but the group that started later
    // is the current one.
    Marathon().CurDay = 4;
    EXPECT_EQ(Marathon().GetCurrentPresentWeek(), Marathon().DayPresentRewards.find(2)->second);

    Apply(R"({"days_reward": {"1": {"data": {"4": {"items": [{"id": 2, "cnt": 1}]}}}}})");
    EXPECT_TRUE(Chest(4)->Entities.empty()) << "a day record replaces the entities too";
    EXPECT_EQ(Chest(4)->Items, (std::vector<ItemCount>{ItemCount(CRYSTALS, 1)}));
    // Day 3 was taken in the first record. Since a day is replaced whole, leaving out the mark
    // clears it instead of keeping it.
    Apply(R"({"week_reward": {"1": {"data": {"3": {"items": [{"id": 1, "cnt": 30}]}}}}})");
    EXPECT_FALSE(WeekDay(1, 3)->Ended) << "\"end\" absent reads as not taken";
}

TEST_F(UserMarathon2Test, TheCountdownRollsOnByWholeDaysOnceItsMomentHasPassed)
{
    Marathon().NextDayTimeToShow = NOW;
    // Exactly on a whole day the moment counts as reached and not yet passed, so nothing is left
    // and it rolls to this very second.
    SetNow(NOW + 3 * DAY);
    EXPECT_EQ(Marathon().NextDayTimeToShowLeft(), 0);
    EXPECT_EQ(Marathon().NextDayTimeToShow, NOW + 3 * DAY);

    Marathon().NextDayTimeToShow = NOW;
    SetNow(NOW + 3 * DAY + 1);
    // One second later it rolls to the fourth day, leaving a day less that second. Asking for the
    // time left is what moves the stored moment.
    EXPECT_EQ(Marathon().NextDayTimeToShowLeft(), DAY - 1);
    EXPECT_EQ(Marathon().NextDayTimeToShow, NOW + 4 * DAY);

    // Nothing is set anew here: the moment is the one the check before rolled to, NOW + 4 days.
    SetNow(NOW + 4 * DAY - 100);
    EXPECT_EQ(Marathon().NextDayTimeToShowLeft(), 100) << "a moment still to come stays";
}

TEST_F(UserMarathon2Test, TodaysWeekDayIsTakenOnceAndMovesTheMarathonOn)
{
    EXPECT_FALSE(WeekDay(1, 5)->CanGet()) << "tomorrow";
    EXPECT_FALSE(WeekDay(1, 3)->CanGet()) << "taken";
    // Forty seconds before the next day's moment. Day 4 is the current day and not taken, so the
    // clock alone holds it back.
    SetNow(1699999900);
    EXPECT_FALSE(WeekDay(1, 4)->CanGet()) << "its moment has not come";
    SetNow(NOW);
    ASSERT_TRUE(WeekDay(1, 4)->CanGet());
    // Day count 3 makes week day 4 the current one. Chest 2 has come, while chests 4 and 7 lie
    // ahead.
    EXPECT_EQ(Marathon().GetCanGetRewardDays(), (std::vector<std::shared_ptr<UserMarathon2Day>>{WeekDay(1, 4), Chest(2)}))
        << "week days first";

    std::optional<std::vector<ItemCount>> shown;
    // One call does the lot: it gives the coins, queues the command, marks the day as taken,
    // raises the day count from 3 to 4 and sets the next moment.
    ASSERT_TRUE(WeekDay(1, 4)->GetReward(shown));
    EXPECT_EQ(shown, (std::vector<ItemCount>{ItemCount(COINS, 40)}));
    EXPECT_EQ(Game::User->Items->Get(COINS, 1), 40);
    ASSERT_EQ(Queued.size(), 1U);
    EXPECT_EQ(Queued[0]["action"], "marathon_week");
    EXPECT_EQ(Queued[0]["week"], 1);
    EXPECT_EQ(Queued[0]["day"], 4);
    EXPECT_TRUE(WeekDay(1, 4)->Ended);
    EXPECT_EQ(Marathon().CurDay, 4);
    // The old moment was a minute ago, so one day added already lies ahead of now.
    EXPECT_EQ(Marathon().NextDayTime, 1699999940 + DAY) << "the next whole day after now";
    EXPECT_FALSE(WeekDay(1, 5)->CanGet()) << "tomorrow waits for its moment";
    EXPECT_TRUE(Chest(4)->CanGet()) << "the chest of day 4 has come";

    // The variable still holds the 40 coins of the first taking; a refusal has to empty it, or the
    // caller would show a reward that was not given.
    EXPECT_FALSE(WeekDay(1, 4)->GetReward(shown));
    EXPECT_FALSE(shown.has_value());
    EXPECT_EQ(Queued.size(), 1U) << "nothing sent for a day taken";
}

TEST_F(UserMarathon2Test, AChestIsTakenFromItsDayWithItsEntityInTheStore)
{
    std::optional<std::vector<ItemCount>> shown;
    // The day count is 3 and the chest belongs to day 0 + 4.
    EXPECT_FALSE(Chest(4)->GetReward(shown)) << "its day has not come";
    EXPECT_TRUE(Queued.empty());
    // Well past the chest's day and past the group's last day, 7. A week day must be taken on its
    // own day; a chest has no such limit.
    Marathon().CurDay = 9;
    ASSERT_TRUE(Chest(4)->GetReward(shown)) << "a chest stays takeable until taken";
    ASSERT_EQ(shown->size(), 1U);
    // The chest holds an entity and no items, yet the list to show has an entry for it. The entity
    // itself goes to the store, not to the player's items.
    EXPECT_EQ(shown->front().Count, 1) << "the entity, shown as an item";
    EXPECT_EQ(Game::User->Store->All().at(BENCH), 1);
    ASSERT_EQ(Queued.size(), 1U);
    EXPECT_EQ(Queued[0]["action"], "marathon_days");
    EXPECT_EQ(Queued[0]["group"], 1);
    EXPECT_EQ(Queued[0]["day"], 4);
    EXPECT_EQ(Marathon().CurDay, 9) << "a chest does not move the marathon";
}

TEST_F(UserMarathon2Test, AMissingCurrentWeekHasNothingToTake)
{
    // Day count 7 is the first day of week 2, for which no record came, and also the day of the
    // last chest in group 1.
    Marathon().CurDay = 7;
    EXPECT_EQ(Marathon().GetCurrentWeek(), nullptr) << "week 2 was never sent";
    EXPECT_TRUE(Marathon().GetCanGetRewardWeekDays().empty());
    // Chests 2, 4 and 7 are open and untaken, so they alone make up the list.
    EXPECT_EQ(Marathon().GetCanGetRewardDays().size(), 3U) << "every chest of the group has come";
    EXPECT_TRUE(Marathon().HaveTodayRewards());
    // Without the chest groups, neither source has anything left, and both lookups must cope with
    // finding nothing.
    Marathon().DayPresentRewards.clear();
    EXPECT_FALSE(Marathon().HaveTodayRewards());
}

} // namespace
