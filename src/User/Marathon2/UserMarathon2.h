#pragma once
// The weekly marathon ("mrthn2"): a reward for each day of the current week,
// taken on that day, and present chests that open once the marathon day count
// reaches them. Times are server seconds of the game clock.

#include "engine/json/OrderedMap.h"

#include <cstdint>
#include <memory>
#include <vector>

class UserMarathon2Day;
class UserMarathon2Week;
struct ServerMarathon2;

class UserMarathon2 {
public:
    static constexpr std::int64_t DAY_SECONDS = 86'400;
    static constexpr int WEEK_DAYS = 7;

    UserMarathon2() = default;
    // The days and weeks hold references back to their marathon.
    UserMarathon2(const UserMarathon2&) = delete;
    UserMarathon2& operator=(const UserMarathon2&) = delete;

    // None changes nothing.
    void Update(const ServerMarathon2* record);

    int CurWeekDay() const { return CurDay % WEEK_DAYS + 1; }
    int CurWeek() const { return CurDay / WEEK_DAYS + 1; }
    int CurDayMinOne() const { return CurDay > 1 ? CurDay : 1; }
    std::int64_t NextDayTimeLeft() const;
    // Once the shown moment has passed it is moved on by whole days, so the countdown starts again.
    std::int64_t NextDayTimeToShowLeft();

    // The normal week of the current day; none (logged) when the server sent no such week.
    std::shared_ptr<UserMarathon2Week> GetCurrentWeek() const;
    // The last present group, in the order they arrived, whose start day has come.
    std::shared_ptr<UserMarathon2Week> GetCurrentPresentWeek() const;
    std::vector<std::shared_ptr<UserMarathon2Day>> GetCanGetRewardWeekDays() const;
    std::vector<std::shared_ptr<UserMarathon2Day>> GetCanGetRewardPresentDays() const;
    // Week days first.
    std::vector<std::shared_ptr<UserMarathon2Day>> GetCanGetRewardDays() const;
    bool HaveTodayRewards() const { return !GetCanGetRewardDays().empty(); }

    // The marathon moves on by one day, its countdown to the next day after now.
    void MakeNextDay();

    int CurDay = 0;
    std::int64_t NextDayTime = 0;
    std::int64_t NextDayTimeToShow = 0;
    engine::json::OrderedMap<int, std::shared_ptr<UserMarathon2Week>> WeekRewards;
    engine::json::OrderedMap<int, std::shared_ptr<UserMarathon2Week>> DayPresentRewards;

private:
    void RollShownMomentPastNow();
};
