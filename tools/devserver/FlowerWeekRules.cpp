/*
 * Credits item gains to flower event days by comparing the record after a command with the item
 * snapshot taken before it. CountCollected picks the running events and their started weeks, and
 * CountIn raises the current day of one week in place. The caller must therefore copy the "items"
 * section before the command runs and call this afterwards, or no gain shows.
 */
#include "tools/devserver/FlowerWeekRules.h"

#include "tools/devserver/HeldItems.h"
#include "tools/devserver/RecordLookups.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>
#include <string_view>

namespace devserver {

namespace {

constexpr std::array<std::string_view, 6> FlowerEvents{"fw", "fw2", "fw3", "fw4", "fw5", "fw_ny"};

bool IsFlowerEvent(const Json& offer)
{
    const std::string type = TextField(offer, "type");
    return IntegerField(offer, "id").value_or(0) > 0 && std::find(FlowerEvents.begin(), FlowerEvents.end(), type) != FlowerEvents.end();
}

// An item missing from the snapshot counts as 0, so the first units a player ever gets are a gain
// too.
std::int64_t HeldIn(const Json& items, std::int64_t itemId)
{
    const std::string key = std::to_string(itemId);
    return items.is_object() && items.contains(key) && items[key].is_number_integer() ? items[key].get<std::int64_t>() : 0;
}

// 0 for a key that is no number.
std::int64_t WeekNumber(std::string_view key)
{
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
    return error == std::errc() && end == key.data() + key.size() ? number : 0;
}

// The first day of the week not taken; null when every day is.
Json* CurrentDay(Json& week)
{
    if (!week.contains("task") || !week["task"].is_object()) {
        return nullptr;
    }
    for (auto& [key, day] : week["task"].items()) {
        // A day counts as taken once its "end" is above 0; reaching "cnt" alone does not move the
        // week on.
        if (day.is_object() && IntegerField(day, "end").value_or(0) <= 0) {
            return &day;
        }
    }
    return nullptr;
}

} // namespace

// A full day that is not yet taken stays current, so gains made meanwhile go to no later day. With
// "cnt" 10, "prg" 8 and a gain of 5, progress becomes 10 and the other 3 are dropped.
bool FlowerWeekRules::CountIn(Json& week, const Json& record, const Json& itemsBefore)
{
    Json* day = CurrentDay(week);
    const Json* data = day != nullptr ? ObjectField(*day, "data") : nullptr;
    const Json* item = data != nullptr ? ObjectField(*data, "item") : nullptr;
    if (item == nullptr) {
        return false;
    }
    const std::int64_t itemId = IntegerField(*item, "id").value_or(0);
    const std::int64_t gained = HeldItems::Count(record, itemId) - HeldIn(itemsBefore, itemId);
    const std::int64_t need = IntegerField(*day, "cnt").value_or(0);
    const std::int64_t progress = IntegerField(*day, "prg").value_or(0);
    if (itemId <= 0 || gained <= 0 || progress >= need) {
        return false;
    }
    (*day)["prg"] = std::min(need, progress + gained);
    return true;
}

void FlowerWeekRules::CountCollected(Json& record, const Json& itemsBefore, Json& answer) const
{
    if (!record.contains("action") || !record["action"].is_object()) {
        return;
    }
    bool changed = false;
    for (auto& [id, offer] : record["action"].items()) {
        if (!offer.is_object() || !IsFlowerEvent(offer) || IntegerField(offer, "tm").value_or(0) <= _clock()
            || !offer.contains("week") || !offer["week"].is_object()) {
            continue;
        }
        const std::int64_t started = IntegerField(offer, "stp").value_or(0);
        for (auto& [weekId, week] : offer["week"].items()) {
            if (week.is_object() && WeekNumber(weekId) <= started) {
                // CountIn stands left of the || so that it runs for each started week; the other
                // way round, the first success would skip the rest. Weeks collecting the same item
                // each count the full gain.
                changed = CountIn(week, record, itemsBefore) || changed;
            }
        }
    }
    if (changed) {
        RecordLookups::ChangedUser(answer, record)["action"] = record["action"];
    }
}

} // namespace devserver
