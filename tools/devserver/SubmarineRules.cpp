/*
 * Runs a submarine map from start to end, sells element upgrades and passes the reward, rating and
 * save commands on to _rewards. A run is tied together by "started_map" in the player's room
 * entry: MapStart writes it after taking the fuel, and MapEnd needs it and removes it. Items
 * gained or paid go through HeldItems into the same record, and _rewards builds the answers.
 */
#include "tools/devserver/SubmarineRules.h"

#include "tools/devserver/HeldItems.h"
#include "tools/devserver/MiniGameRules.h"
#include "tools/devserver/MiniGameRewardRules.h"
#include "tools/devserver/RecordLookups.h"

#include <algorithm>
#include <string>
#include <vector>

namespace devserver {

namespace {

std::int64_t Int(const Json& object, const char* key, std::int64_t fallback = 0)
{
    return IntegerField(object, key).value_or(fallback);
}

// The "objs" of a run: JSON written into a text, or an object.
Json Collected(const Json& request)
{
    const auto objects = request.find("objs");
    if (objects == request.end()) {
        return Json::object();
    }
    if (objects->is_string()) {
        // Parsing runs with exceptions off, so malformed text gives a discarded value that is no
        // object and counts as nothing collected; the run still ends normally.
        Json parsed = Json::parse(objects->get<std::string>(), nullptr, false);
        return parsed.is_object() ? parsed : Json::object();
    }
    return objects->is_object() ? *objects : Json::object();
}

} // namespace

Json SubmarineRules::MapStart(Json& record, const Json& request) const
{
    Json* room = MiniGameRewardRules::Room(record, "submarine");
    Json* me = room != nullptr ? MiniGameRewardRules::OwnEntry(*room, record) : nullptr;
    if (me == nullptr) {
        return ErrorAnswer("submarine_map_start: the player is in no submarine room");
    }
    const std::string id = std::to_string(Int(request, "id"));
    if (!_catalogue.Maps.contains(id)) {
        return ErrorAnswer("submarine_map_start: unknown map " + id);
    }
    const std::int64_t now = _clock();
    // With tm 100 and etm 200 a run can start from 100 through 199. MapEnd has no such check, so a
    // run begun in time may finish later.
    if (now < Int(*room, "tm") || now >= Int(*room, "etm")) {
        return ErrorAnswer("submarine_map_start: outside the event's play time");
    }
    const Json fuelData = _catalogue.Settings.value("fuel_item", Json::object()).value("data", Json::object());
    const std::int64_t fuel = fuelData.empty() ? 0 : Int(fuelData.begin().value(), "item");
    const std::int64_t need = Int(_catalogue.Maps[id], "fuel");
    // A map whose "fuel" is missing or zero is free, and the held count is then not looked at.
    if (need > 0 && HeldItems::Count(record, fuel) < need) {
        return ErrorAnswer("submarine_map_start: not enough fuel");
    }
    if (need > 0) {
        HeldItems::Add(record, fuel, -need);
    }
    (*me)["started_map"] = Int(request, "id");
    return _rewards.Answer(record, {"items"});
}

Json SubmarineRules::MapEnd(Json& record, const Json& request) const
{
    Json* room = MiniGameRewardRules::Room(record, "submarine");
    Json* me = room != nullptr ? MiniGameRewardRules::OwnEntry(*room, record) : nullptr;
    if (me == nullptr || !me->contains("started_map")) {
        return ErrorAnswer("submarine_map_end: no run was started");
    }
    const std::int64_t played = Int(*me, "started_map");
    // The mark is read before it is erased, and erasing it makes each start good for one end: a
    // repeated MapEnd is refused and cannot add the pickups twice.
    me->erase("started_map");
    const std::int64_t distance = std::max<std::int64_t>(Int(request, "dist"), 0);
    Json& res = (*me)["res"];
    if (!res.is_object()) {
        res = Json::object();
    }
    // Only a longer distance replaces the score and its time, so an equal one keeps the earlier
    // "tm". A missing "cnt" reads as 0, so a run of 0 records nothing.
    if (distance > Int(res, "cnt")) {
        res["cnt"] = distance;
        res["tm"] = _clock();
    }
    // The result needs a name: items() refers to its object, and called on a temporary in the loop
    // header it would be left dangling.
    const Json collected = Collected(request);
    for (const auto& [type, count] : collected.items()) {
        const std::int64_t item = _rewards.LinkedItem(type);
        // Types with no linked item, and counts that are not whole numbers above zero, are skipped
        // without failing the run.
        if (item != 0 && count.is_number_integer() && count.get<std::int64_t>() > 0) {
            HeldItems::Add(record, item, count.get<std::int64_t>());
        }
    }
    // The next map is the one after the map played, when the catalogue has it.
    const std::string next = std::to_string(played + 1);
    // After map 3 the key "4" is looked up; if it is not there, "next_map" keeps its old value.
    if (_catalogue.Maps.contains(next)) {
        (*me)["next_map"] = played + 1;
    }
    return _rewards.Answer(record, {"items"});
}

Json SubmarineRules::Upgrade(Json& record, const Json& request) const
{
    Json* room = MiniGameRewardRules::Room(record, "submarine");
    Json* me = room != nullptr ? MiniGameRewardRules::OwnEntry(*room, record) : nullptr;
    const std::string element = std::to_string(Int(request, "p"));
    if (me == nullptr || !_catalogue.Elements.contains(element)) {
        return ErrorAnswer("submarine_upgrade: unknown element or no room");
    }
    Json& levels = (*me)["upgrd"];
    if (!levels.is_object()) {
        levels = Json::object();
    }
    // An element with no stored level counts as level 1, so its first upgrade looks up level "2"
    // in the catalogue.
    const std::int64_t current = levels.contains(element) ? levels[element].get<std::int64_t>() : 1;
    const Json next = _catalogue.Elements[element].value("levels", Json::object()).value(std::to_string(current + 1), Json());
    // A missing next level comes back as null, which is how the top level is recognised.
    if (!next.is_object()) {
        return ErrorAnswer("submarine_upgrade: the element is at its top level");
    }
    Json price = Json::array();
    const Json inItems = next.value("in_its", Json::object());
    for (const auto& [key, entry] : inItems.items()) {
        price.push_back(entry);
    }
    if (!HeldItems::HoldsAll(record, price)) {
        return ErrorAnswer("submarine_upgrade: the player cannot pay");
    }
    HeldItems::AddAll(record, price, -1);
    levels[element] = current + 1;
    return _rewards.Answer(record, {"items"});
}

Json SubmarineRules::ThresholdReward(Json& record, const Json& request) const
{
    return _rewards.ThresholdReward(record, request);
}

Json SubmarineRules::RoomReward(Json& record, const Json& request) const { return _rewards.RoomReward(record, request); }

Json SubmarineRules::RatingReward(Json& record, const Json& request) const
{
    return _rewards.RatingReward(record, request);
}

Json SubmarineRules::End(Json& record, const Json& request) const { return _rewards.End(record, request); }

Json SubmarineRules::Rating(Json& record, const Json& request) const { return _rewards.Rating(record, request); }

Json SubmarineRules::SaveRes(Json& record, const Json& request) const { return _rewards.SaveRes(record, request); }

} // namespace devserver
