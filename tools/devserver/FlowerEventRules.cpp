/*
 * Runs the flower events of a player record: starting their weeks, paying for finished days and
 * closing the event for its final prize. Every command finds its offer through
 * FlowerEventOfRequest, which demands an "id" above 0, and Close sets that id to 0, so a closed
 * event is refused from then on. "stp" holds the last started week: Step raises it by one and
 * TakeDay pays only for weeks up to it. The taken marks on days decide when a week's own prize is
 * due and whether the event may close before its time.
 */
#include "tools/devserver/FlowerEventRules.h"

#include "tools/devserver/AdvertPartnerRules.h"
#include "tools/devserver/HeldItems.h"
#include "tools/devserver/RecordLookups.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>
#include <string_view>

namespace devserver {

namespace {

constexpr std::array<std::string_view, 6> FlowerTypes{"fw", "fw2", "fw3", "fw4", "fw5", "fw_ny"};

Json* FlowerEventOfRequest(Json& record, const Json& request)
{
    Json* offer = RecordLookups::OfferOfRequest(record, request);
    if (offer == nullptr || IntegerField(*offer, "id").value_or(0) <= 0) {
        return nullptr;
    }
    const std::string type = TextField(*offer, "type");
    return std::find(FlowerTypes.begin(), FlowerTypes.end(), type) != FlowerTypes.end() ? offer : nullptr;
}

Json* WeekOf(Json& offer, std::int64_t weekId)
{
    const std::string key = std::to_string(weekId);
    // Each level is checked before it is indexed, because indexing a missing key would add an
    // empty entry to the record.
    if (!offer.contains("week") || !offer["week"].is_object() || !offer["week"].contains(key)
        || !offer["week"][key].is_object()) {
        return nullptr;
    }
    return &offer["week"][key];
}

bool DayTaken(const Json& day) { return IntegerField(day, "end").value_or(0) > 0; }

bool WeekCompleted(const Json& week)
{
    // A week without days counts as completed, so it cannot hold up the closing of the event.
    const Json* days = ObjectField(week, "task");
    return days == nullptr || std::all_of(days->begin(), days->end(), [](const Json& day) { return DayTaken(day); });
}

bool AllWeeksCompleted(const Json& offer)
{
    // Weeks not yet started count too, so their untaken days keep the event open until its time is
    // over.
    const Json* weeks = ObjectField(offer, "week");
    return weeks == nullptr || std::all_of(weeks->begin(), weeks->end(), [](const Json& week) { return WeekCompleted(week); });
}

// Some map of the player holds an object of the entity.
bool EntityPlaced(const Json& record, std::int64_t entityId)
{
    const Json* maps = ObjectField(record, "maps");
    if (maps == nullptr) {
        return false;
    }
    return std::any_of(maps->begin(), maps->end(), [entityId](const Json& map) {
        const Json& rows = ArrayField(map, "map");
        return std::any_of(rows.begin(), rows.end(), [entityId](const Json& row) {
            // The entity id is the second element of a map row; shorter rows and rows with another
            // type there are skipped.
            return row.is_array() && row.size() > 1 && row[1].is_number_integer() && row[1].get<std::int64_t>() == entityId;
        });
    });
}

// The week's own prize comes with its last day: its items, and its objects
// ("eid", ids joined by ":") one each into the store.
void PayWeekPrize(Json& record, const Json& week)
{
    HeldItems::AddAll(record, ArrayField(week, "rwrd"), 1);
    Json objects = Json::array();
    const std::string ids = TextField(week, "eid");
    for (std::size_t start = 0; start < ids.size();) {
        // The last id has no colon after it, so the end of the text stands in for one and the loop
        // ends there.
        const std::size_t colon = std::min(ids.find(':', start), ids.size());
        std::int64_t id = 0;
        const auto [end, error] = std::from_chars(ids.data() + start, ids.data() + colon, id);
        // The whole piece must be a positive number. "12:x:12" gives two entries for 12 and skips
        // the middle piece.
        if (error == std::errc() && end == ids.data() + colon && id > 0) {
            objects.push_back(Json{{"ent_id", id}, {"cnt", 1}});
        }
        start = colon + 1;
    }
    HeldItems::StoreEntities(record, objects);
}

Json PrizeAnswer(const Json& record, const Json& prize, bool byAdvert)
{
    // "adverts" is sent only when an advert was used for the prize.
    Json answer = byAdvert ? RecordLookups::ChangedSections(record, {"items", "action", "store", "adverts"})
                           : RecordLookups::ChangedSections(record, {"items", "action", "store"});
    answer["drop"] = Json::array({Json{{"action", "actionrwrs"}, {"drop", prize}, {"show", true}}});
    return answer;
}

} // namespace

// Does not look at the end time, so an event that is over still gets here and can be closed.
bool FlowerEventRules::Serves(Json& record, const Json& request) { return FlowerEventOfRequest(record, request) != nullptr; }

Json FlowerEventRules::Step(Json& record, const Json& request) const
{
    Json* offer = FlowerEventOfRequest(record, request);
    if (offer == nullptr) {
        return ErrorAnswer("actionstep names no flower event of the player");
    }
    // An event without "tm" counts as over.
    if (IntegerField(*offer, "tm").value_or(0) <= _clock()) {
        return ErrorAnswer("actionstep: the flower event is over");
    }
    // Weeks start strictly in turn: with "stp" 2 only week "3" can start, and a gap in the keys
    // ends the run.
    const std::int64_t next = IntegerField(*offer, "stp").value_or(0) + 1;
    Json* week = WeekOf(*offer, next);
    if (week == nullptr) {
        return ErrorAnswer("actionstep: the flower event has no week left to start");
    }
    const bool paid = IntegerField(request, "pay").value_or(0) == 1;
    if (paid) {
        // The price is one object, wrapped into a list for the item helpers; without one the list
        // is empty.
        const Json price = week->contains("buy") && (*week)["buy"].is_object() ? Json::array({(*week)["buy"]}) : Json::array();
        // Checked in full before anything is taken, so a player short of one item loses none.
        // Paying also skips the start time and building checks of the other branch.
        if (!HeldItems::HoldsAll(record, price)) {
            return ErrorAnswer("actionstep cannot pay for the week's early start");
        }
        HeldItems::AddAll(record, price, -1);
        // Bought early, the week starts now: its countdown ends with it.
        (*week)["stm"] = _clock();
    } else {
        // A week without "stm" may start at once, and one without "build_eid" needs no building.
        if (IntegerField(*week, "stm").value_or(0) > _clock()) {
            return ErrorAnswer("actionstep: the week's start time has not come");
        }
        const auto building = IntegerField(*week, "build_eid");
        if (building && *building > 0 && !EntityPlaced(record, *building)) {
            return ErrorAnswer("actionstep: the week's building is not placed");
        }
    }
    (*offer)["stp"] = next;
    return paid ? RecordLookups::ChangedSections(record, {"items", "action"})
                : RecordLookups::ChangedSections(record, {"action"});
}

Json FlowerEventRules::Claim(Json& record, const Json& request) const
{
    Json* offer = FlowerEventOfRequest(record, request);
    if (offer == nullptr) {
        return ErrorAnswer("actionrwrs names no flower event of the player");
    }
    // "close" 1 ends the whole event, and any day named in the same request is then ignored.
    return IntegerField(request, "close").value_or(0) == 1 ? Close(record, *offer) : TakeDay(record, request, *offer);
}

Json FlowerEventRules::TakeDay(Json& record, const Json& request, Json& offer)
{
    const std::int64_t weekId = IntegerField(request, "week").value_or(0);
    Json* week = WeekOf(offer, weekId);
    // A missing number becomes 0 and is refused below unless a day has that key.
    const std::string dayKey = std::to_string(IntegerField(request, "task_num").value_or(0));
    if (week == nullptr || !week->contains("task") || !(*week)["task"].is_object() || !(*week)["task"].contains(dayKey)
        || !(*week)["task"][dayKey].is_object()) {
        return ErrorAnswer("actionrwrs names no day of the flower event");
    }
    // With "stp" 2, days of weeks 1 and 2 can be taken, so starting a new week does not shut the
    // earlier ones.
    if (IntegerField(offer, "stp").value_or(0) < weekId) {
        return ErrorAnswer("actionrwrs: the flower week is not started");
    }
    Json& day = (*week)["task"][dayKey];
    const std::int64_t count = IntegerField(day, "cnt").value_or(0);
    if (DayTaken(day)) {
        return ErrorAnswer("actionrwrs: the flower day was already taken");
    }
    // Without the test on the count, a day lacking "cnt" would pass as done with 0 of 0.
    if (count <= 0 || IntegerField(day, "prg").value_or(0) < count) {
        return ErrorAnswer("actionrwrs: the flower day's task is not done");
    }
    const bool byAdvert = request.contains("adp_id");
    if (byAdvert) {
        const auto point = IntegerField(day, "advert_id");
        // Asked after all other refusals, so a day that cannot be taken never touches the player's
        // watched advert.
        if (!point || !AdvertPartnerRules::UseWatchedAdvert(record, request, *point)) {
            return ErrorAnswer("actionrwrs: no watched advert of the day's point");
        }
    }
    // A watched advert doubles the day's reward.
    Json prize = ArrayField(day, "rwrd");
    // The prize is a copy, so the day's stored reward keeps its counts. A count of 5 is paid and
    // shown as 10; entries without a whole-number count stay as they are.
    if (byAdvert) {
        for (Json& entry : prize) {
            if (entry.is_object() && entry.contains("cnt") && entry["cnt"].is_number_integer()) {
                entry["cnt"] = entry["cnt"].get<std::int64_t>() * 2;
            }
        }
    }
    // Must be set before WeekCompleted is asked, or the last day would not complete the week. As a
    // taken day is refused above, the week's prize is paid once.
    day["end"] = 1;
    HeldItems::AddAll(record, prize, 1);
    if (WeekCompleted(*week)) {
        PayWeekPrize(record, *week);
    }
    return PrizeAnswer(record, prize, byAdvert);
}

Json FlowerEventRules::Close(Json& record, Json& offer) const
{
    // After the end time the prize is paid even with days left; before it, every week must be
    // completed.
    const bool over = IntegerField(offer, "tm").value_or(0) <= _clock();
    if (!over && !AllWeeksCompleted(offer)) {
        return ErrorAnswer("actionrwrs: the flower event has weeks left");
    }
    const Json prize = ArrayField(offer, "rits");
    HeldItems::AddAll(record, prize, 1);
    // The rest of the offer stays in the record, but it no longer counts as a flower event, so the
    // final prize cannot be taken again.
    offer["id"] = 0;
    return PrizeAnswer(record, prize, false);
}

} // namespace devserver
