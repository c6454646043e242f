/*
 * Tracks the marathon day and its countdowns, and keeps two sets of weeks: the normal ones and the
 * present groups. Server records are applied to week objects that are created once and then
 * updated in place. The lists of takeable days ask each day's CanGet, which reads the current day
 * and time back from this marathon. MakeNextDay advances that shared state locally, ahead of the
 * next server record.
 */
#include "User/Marathon2/UserMarathon2.h"

#include "Core/GameTime.h"
#include "Network/Queries/ServerObjects/Marathon/ServerMarathon2.h"
#include "User/Marathon2/UserMarathon2Day.h"
#include "User/Marathon2/UserMarathon2Week.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <string>

namespace {

using Weeks = engine::json::OrderedMap<int, std::shared_ptr<UserMarathon2Week>>;
using WeekRecords = engine::json::OrderedMap<int, ServerMarathon2RewardWeek>;

void ApplyMarathon2Weeks(UserMarathon2& marathon, Weeks& weeks, const WeekRecords& records, bool normal)
{
    for (const auto& [number, record] : records) {
        auto found = weeks.find(number);
        // A week already held is updated, not replaced, so pointers to it stay good. Weeks the
        // record does not name are left as they are.
        if (found == weeks.end()) {
            found = weeks.insert_or_assign(number, std::make_shared<UserMarathon2Week>(marathon, number, normal)).first;
        }
        found->second->Update(record);
    }
}

void AddTakeableMarathon2Days(
    const UserMarathon2Week& week, std::vector<std::shared_ptr<UserMarathon2Day>>& takeable)
{
    for (const auto& [number, day] : week.Days) {
        if (day->CanGet()) {
            takeable.push_back(day);
        }
    }
}

} // namespace

void UserMarathon2::Update(const ServerMarathon2* record)
{
    if (record == nullptr) {
        return;
    }
    if (record->Day) {
        CurDay = *record->Day;
    }
    if (record->NextDay) {
        NextDayTime = *record->NextDay;
        // The shown moment never moves back.
        if (NextDayTimeToShow < NextDayTime) {
            // The shown moment can be ahead because RollShownMomentPastNow moves it on locally; a
            // server time that is still earlier leaves it there.
            NextDayTimeToShow = NextDayTime;
        }
    }
    if (record->WeekReward) {
        ApplyMarathon2Weeks(*this, WeekRewards, *record->WeekReward, true);
    }
    if (record->DaysReward) {
        ApplyMarathon2Weeks(*this, DayPresentRewards, *record->DaysReward, false);
    }
}

std::int64_t UserMarathon2::NextDayTimeLeft() const { return std::max<std::int64_t>(NextDayTime - GameTime::Now(), 0); }

std::int64_t UserMarathon2::NextDayTimeToShowLeft()
{
    RollShownMomentPastNow();
    return std::max<std::int64_t>(NextDayTimeToShow - GameTime::Now(), 0);
}

void UserMarathon2::RollShownMomentPastNow()
{
    const std::int64_t behind = GameTime::Now() - NextDayTimeToShow;
    if (behind > 0) {
        // Rounds the delay up to whole days. 90000 seconds behind moves the moment by 172800,
        // leaving 82800 to go; exactly 86400 behind moves it by one day, to the present second.
        NextDayTimeToShow += (behind + DAY_SECONDS - 1) / DAY_SECONDS * DAY_SECONDS;
    }
}

void UserMarathon2::MakeNextDay()
{
    ++CurDay;
    // The roll must come before the copy, so that NextDayTime takes the moved moment and not one
    // already past.
    RollShownMomentPastNow();
    NextDayTime = NextDayTimeToShow;
}

std::shared_ptr<UserMarathon2Week> UserMarathon2::GetCurrentWeek() const
{
    // CurDay counts from 0 here: days 0 to 6 look up week 1, and day 7 looks up week 2.
    const auto found = WeekRewards.find(CurWeek());
    if (found == WeekRewards.end()) {
        engine::Log::Write(engine::LogLevel::Error,
            "[UserMarathon2] no week " + std::to_string(CurWeek()) + " for day " + std::to_string(CurDay));
        return nullptr;
    }
    return found->second;
}

std::shared_ptr<UserMarathon2Week> UserMarathon2::GetCurrentPresentWeek() const
{
    std::shared_ptr<UserMarathon2Week> current;
    // Does not stop at the first match, since a later group replaces an earlier one. With start
    // days 0, 10 and 20 in that order, CurDay 12 gives the group of 10.
    for (const auto& [number, week] : DayPresentRewards) {
        if (week->StartDay <= CurDay) {
            current = week;
        }
    }
    return current;
}

std::vector<std::shared_ptr<UserMarathon2Day>> UserMarathon2::GetCanGetRewardWeekDays() const
{
    std::vector<std::shared_ptr<UserMarathon2Day>> takeable;
    if (const std::shared_ptr<UserMarathon2Week> week = GetCurrentWeek()) {
        AddTakeableMarathon2Days(*week, takeable);
    }
    return takeable;
}

std::vector<std::shared_ptr<UserMarathon2Day>> UserMarathon2::GetCanGetRewardPresentDays() const
{
    std::vector<std::shared_ptr<UserMarathon2Day>> takeable;
    // Goes through all groups, not just the current one, so a chest left untaken in an earlier
    // group is still offered.
    for (const auto& [number, week] : DayPresentRewards) {
        AddTakeableMarathon2Days(*week, takeable);
    }
    return takeable;
}

std::vector<std::shared_ptr<UserMarathon2Day>> UserMarathon2::GetCanGetRewardDays() const
{
    std::vector<std::shared_ptr<UserMarathon2Day>> takeable = GetCanGetRewardWeekDays();
    const std::vector<std::shared_ptr<UserMarathon2Day>> presents = GetCanGetRewardPresentDays();
    takeable.insert(takeable.end(), presents.begin(), presents.end());
    return takeable;
}
