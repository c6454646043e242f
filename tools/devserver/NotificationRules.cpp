/*
 * Handles a "setnotif" command in two phases: it parses and checks everything first, then writes
 * to the record. The helpers turn text into numbers and return no value for malformed input, which
 * Save turns into an error answer. Because both the switches and the hours are parsed before the
 * first write, a refusal leaves the record as it was.
 */
#include "tools/devserver/NotificationRules.h"

#include "tools/devserver/RecordLookups.h"

#include <charconv>
#include <optional>
#include <utility>
#include <vector>

namespace devserver {

namespace {

// Accepted only as the end of the hours: the start must be smaller than the end, so "0:24" is the
// widest range.
constexpr int LastHour = 24;

std::optional<int> WholeNumber(std::string_view text)
{
    int value = 0;
    // from_chars stops at the first character that is no digit, so comparing its end with the
    // text's end refuses "12x". A minus sign passes, and a number too large for int is an error.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

// "a:b" as two whole numbers.
std::optional<std::pair<int, int>> NumberPair(std::string_view text)
{
    const auto colon = text.find(':');
    if (colon == std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<int> first = WholeNumber(text.substr(0, colon));
    // Only the first colon splits: "1:2:3" leaves "2:3" here, which is no whole number and is
    // refused.
    const std::optional<int> second = WholeNumber(text.substr(colon + 1));
    if (!first || !second) {
        return std::nullopt;
    }
    return std::pair{*first, *second};
}

// Empty text gives an empty list, not a refusal, so a command may change the hours alone.
std::optional<std::vector<std::pair<int, int>>> Switches(std::string_view text)
{
    std::vector<std::pair<int, int>> switches;
    while (!text.empty()) {
        const auto bar = text.find('|');
        // Without a bar, find gives npos and substr takes the rest. "1:1|5:0" becomes {1, 1} and
        // {5, 0}; an empty entry before a bar is refused.
        const std::optional<std::pair<int, int>> entry = NumberPair(text.substr(0, bar));
        if (!entry || (entry->second != 0 && entry->second != 1)) {
            return std::nullopt;
        }
        switches.push_back(*entry);
        text = bar == std::string_view::npos ? std::string_view() : text.substr(bar + 1);
    }
    return switches;
}

} // namespace

Json NotificationRules::Save(Json& record, const Json& request) const
{
    const std::optional<std::vector<std::pair<int, int>>> switches = Switches(TextField(request, "notif"));
    if (!switches) {
        return ErrorAnswer("setnotif: \"notif\" is not a list of id:0 or id:1");
    }
    const std::string hoursText = TextField(request, "notif_tm");
    std::optional<Json> hoursRecord;
    if (!hoursText.empty()) {
        const std::optional<std::pair<int, int>> hours = NumberPair(hoursText);
        // "9:21" passes; "9:9", "21:9" and "-1:5" do not.
        if (!hours || hours->first < 0 || hours->first >= hours->second || hours->second > LastHour) {
            return ErrorAnswer("setnotif: the hours are out of range");
        }
        const auto [start, end] = *hours;
        hoursRecord = Json{{"sh", start}, {"eh", end}};
    }
    if (!record["notif"].is_object()) {
        record["notif"] = Json::object();
    }
    for (const auto& [id, enabled] : *switches) {
        const std::string key = std::to_string(id);
        // The key is tested first because operator[] on a missing key would add it to the record.
        // When a kind is listed twice, its last switch stays.
        if (record["notif"].contains(key) && record["notif"][key].is_object()) {
            record["notif"][key]["en"] = enabled;
        }
    }
    // With no hours in the request, the stored ones stay untouched.
    if (hoursRecord) {
        record["notif_tm"] = std::move(*hoursRecord);
    }
    return RecordLookups::ChangedSections(record, {"notif", "notif_tm"});
}

} // namespace devserver
