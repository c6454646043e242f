/*
 * Pays out the rewards of two marathons kept in the player's record: a daily one in "mrthn", and a
 * weekly one in "mrthn2" that also has chests. Each claim finds its reward through pointers into
 * the record, checks the day and the taken flag, gives the items and sets the flag, so a second
 * claim is refused. Only the weekly reward moves its marathon's day forward; the daily claim and
 * the chests read the day as they find it.
 */
#include "tools/devserver/MarathonRules.h"

#include "tools/devserver/HeldItems.h"
#include "tools/devserver/RecordLookups.h"

#include <optional>
#include <string>
#include <utility>

namespace devserver {

namespace {

// The record's part of that key when it is an object; none otherwise.
Json* MarathonPart(Json& record, const char* key)
{
    const auto part = record.find(key);
    return part != record.end() && part->is_object() ? &*part : nullptr;
}

// A taken flag as the server's files may hold it: true/false or 1/0, a missing one not taken;
// none when it is anything else.
std::optional<bool> MarathonTakenFlag(const Json* flag)
{
    if (flag == nullptr || flag->is_null()) {
        return false;
    }
    if (flag->is_boolean()) {
        return flag->get<bool>();
    }
    if (flag->is_number_integer()) {
        return flag->get<std::int64_t>() != 0;
    }
    // Unreadable is kept apart from not taken, so that callers can refuse instead of paying again.
    return std::nullopt;
}

std::optional<bool> MarathonDayTaken(const Json& day)
{
    const auto flag = day.find("end");
    return MarathonTakenFlag(flag != day.end() ? &*flag : nullptr);
}

// The day record "data"/"{day}" of the week or group "{number}" in `weeks`.
Json* MarathonDayOf(Json& marathon, const char* weeks, std::int64_t number, std::int64_t day, std::int64_t& startDay)
{
    // For week 2 and day 3 the path is "2", "data", "3" under `weeks`. `startDay` is written only
    // when "data" is found; otherwise the caller's value stays.
    Json* all = MarathonPart(marathon, weeks);
    Json* week = all != nullptr ? MarathonPart(*all, std::to_string(number).c_str()) : nullptr;
    Json* days = week != nullptr ? MarathonPart(*week, "data") : nullptr;
    if (days == nullptr) {
        return nullptr;
    }
    startDay = IntegerField(*week, "sday").value_or(1);
    return MarathonPart(*days, std::to_string(day).c_str());
}

// Gives the day's items and entities and marks it taken.
void GiveMarathonDay(Json& record, Json& day)
{
    HeldItems::AddAll(record, ArrayField(day, "items"), 1);
    HeldItems::StoreEntities(record, ArrayField(day, "entity"));
    day["end"] = true;
}

// Call it after the reward is given and flagged, since it copies the sections as they stand. The
// marathon must be in the record, as at() throws on a missing key.
Json MarathonAnswer(const Json& record, const char* marathon)
{
    Json answer = RecordLookups::ChangedSections(record, {"items", "store"});
    RecordLookups::ChangedUser(answer, record)[marathon] = record.at(marathon);
    return answer;
}

} // namespace

MarathonRules::MarathonRules(Clock clock) : _clock(std::move(clock)) {}

Json MarathonRules::TakeDailyReward(Json& record, const Json& request) const
{
    Json* marathon = MarathonPart(record, "mrthn");
    if (marathon == nullptr) {
        return ErrorAnswer("marathon: the player has no daily marathon");
    }
    const std::int64_t day = IntegerField(*marathon, "day").value_or(0);
    Json& rewards = (*marathon)["rwrd"];
    Json& taken = (*marathon)["end"];
    // Day 1 is index 0. Day 0 would wrap to a huge index, but `day < 1` is tested first and
    // refuses it.
    const auto index = static_cast<std::size_t>(day - 1);
    if (day < 1 || !rewards.is_array() || !taken.is_array() || index >= rewards.size() || index >= taken.size()) {
        return ErrorAnswer("marathon: no reward for day " + std::to_string(day));
    }
    const std::optional<bool> wasTaken = MarathonTakenFlag(&taken[index]);
    if (!wasTaken) {
        return ErrorAnswer("marathon: the taken flag of day " + std::to_string(day) + " is unreadable");
    }
    if (*wasTaken) {
        return ErrorAnswer("marathon: the reward of day " + std::to_string(day) + " is taken");
    }
    // A request with a non-zero "adp_id" gets the day's list twice, under a single taken flag.
    const int times = IntegerField(request, "adp_id").value_or(0) != 0 ? 2 : 1;
    for (int i = 0; i < times; ++i) {
        HeldItems::AddAll(record, rewards[index], 1);
    }
    taken[index] = true;
    return MarathonAnswer(record, "mrthn");
}

Json MarathonRules::TakeWeekReward(Json& record, const Json& request) const
{
    Json* marathon = MarathonPart(record, "mrthn2");
    if (marathon == nullptr) {
        return ErrorAnswer("marathon_week: the player has no weekly marathon");
    }
    const std::int64_t current = IntegerField(*marathon, "day").value_or(0);
    const std::int64_t week = IntegerField(request, "week").value_or(0);
    const std::int64_t dayNumber = IntegerField(request, "day").value_or(0);
    // "day" counts from 0 across weeks: a stored 9 means week 9 / 7 + 1 = 2 and day 9 % 7 + 1 = 3.
    // The request must name exactly that day.
    if (week != current / 7 + 1 || dayNumber != current % 7 + 1) {
        return ErrorAnswer("marathon_week: it is not that day of the current week");
    }
    // A missing "next_day" reads as 0, so the first reward is open at once.
    std::int64_t nextDay = IntegerField(*marathon, "next_day").value_or(0);
    if (nextDay > _clock()) {
        return ErrorAnswer("marathon_week: the day has not come yet");
    }
    std::int64_t startDay = 1;
    Json* day = MarathonDayOf(*marathon, "week_reward", week, dayNumber, startDay);
    // value_or(true) treats an unreadable flag as taken, so in doubt nothing is paid.
    if (day == nullptr || MarathonDayTaken(*day).value_or(true)) {
        return ErrorAnswer("marathon_week: no reward to take that day");
    }
    GiveMarathonDay(record, *day);
    (*marathon)["day"] = current + 1;
    // The next day starts a whole number of days after the last one, later than now.
    const std::int64_t behind = _clock() - nextDay;
    // Claimed two and a half days late, the division gives 2 and the step is 3 days, which lands
    // half a day ahead of now. Claimed on time, the step is one day. The hour of the change stays
    // the same.
    nextDay += (behind / DaySeconds + 1) * DaySeconds;
    (*marathon)["next_day"] = nextDay;
    return MarathonAnswer(record, "mrthn2");
}

Json MarathonRules::TakeChest(Json& record, const Json& request) const
{
    Json* marathon = MarathonPart(record, "mrthn2");
    if (marathon == nullptr) {
        return ErrorAnswer("marathon_days: the player has no weekly marathon");
    }
    const std::int64_t dayNumber = IntegerField(request, "day").value_or(0);
    std::int64_t startDay = 1;
    Json* chest = MarathonDayOf(*marathon, "days_reward", IntegerField(request, "group").value_or(0), dayNumber, startDay);
    if (chest == nullptr || MarathonDayTaken(*chest).value_or(true)) {
        return ErrorAnswer("marathon_days: no chest to open");
    }
    // A chest of day 7 in a group starting at 1 opens once the marathon's "day" reaches 8; a
    // missing "day" reads as 0 and keeps it shut.
    if (IntegerField(*marathon, "day").value_or(0) < dayNumber + startDay) {
        return ErrorAnswer("marathon_days: the chest's day has not come yet");
    }
    GiveMarathonDay(record, *chest);
    return MarathonAnswer(record, "mrthn2");
}

} // namespace devserver
