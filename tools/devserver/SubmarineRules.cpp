#include "tools/devserver/SubmarineRules.h"

#include "tools/devserver/HeldItems.h"
#include "tools/devserver/MiniGameRules.h"
#include "tools/devserver/RecordLookups.h"

#include <algorithm>
#include <string>
#include <vector>

namespace devserver {

namespace {

Json* SubmarineRoom(Json& record)
{
    auto games = record.find("mini_games");
    if (games == record.end() || !games->is_object()) {
        return nullptr;
    }
    auto event = games->find("submarine");
    if (event == games->end() || !event->is_object()) {
        return nullptr;
    }
    auto room = event->find("Data");
    return room != event->end() && room->is_object() ? &*room : nullptr;
}

// The record's own entry among the room's players.
Json* OwnSubmariner(Json& room, const Json& record)
{
    const std::string uid = TextField(record.value("info", Json::object()), "uid");
    auto players = room.find("players");
    if (players == room.end() || !players->is_object()) {
        return nullptr;
    }
    for (auto& [key, player] : players->items()) {
        const Json info = player.value("user", Json::object()).value("info", Json::object());
        if (TextField(info, "uid") == uid) {
            return &player;
        }
    }
    return nullptr;
}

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
        Json parsed = Json::parse(objects->get<std::string>(), nullptr, false);
        return parsed.is_object() ? parsed : Json::object();
    }
    return objects->is_object() ? *objects : Json::object();
}

} // namespace

Json SubmarineRules::Answer(const Json& record, std::initializer_list<const char*> sections) const
{
    Json answer = RecordLookups::ChangedSections(record, sections);
    answer["global"]["submarine"] = _event.Section(record);
    return answer;
}

std::int64_t SubmarineRules::LinkedItem(const std::string& type) const
{
    const Json links = _catalogue.Settings.value("link_items", Json::object()).value("data", Json::object());
    return links.contains(type) ? Int(links[type], "item") : 0;
}

Json SubmarineRules::MapStart(Json& record, const Json& request) const
{
    Json* room = SubmarineRoom(record);
    Json* me = room != nullptr ? OwnSubmariner(*room, record) : nullptr;
    if (me == nullptr) {
        return ErrorAnswer("submarine_map_start: the player is in no submarine room");
    }
    const std::string id = std::to_string(Int(request, "id"));
    if (!_catalogue.Maps.contains(id)) {
        return ErrorAnswer("submarine_map_start: unknown map " + id);
    }
    const std::int64_t now = _clock();
    if (now < Int(*room, "tm") || now >= Int(*room, "etm")) {
        return ErrorAnswer("submarine_map_start: outside the event's play time");
    }
    const Json fuelData = _catalogue.Settings.value("fuel_item", Json::object()).value("data", Json::object());
    const std::int64_t fuel = fuelData.empty() ? 0 : Int(fuelData.begin().value(), "item");
    const std::int64_t need = Int(_catalogue.Maps[id], "fuel");
    if (need > 0 && HeldItems::Count(record, fuel) < need) {
        return ErrorAnswer("submarine_map_start: not enough fuel");
    }
    if (need > 0) {
        HeldItems::Add(record, fuel, -need);
    }
    (*me)["started_map"] = Int(request, "id");
    return Answer(record, {"items"});
}

Json SubmarineRules::MapEnd(Json& record, const Json& request) const
{
    Json* room = SubmarineRoom(record);
    Json* me = room != nullptr ? OwnSubmariner(*room, record) : nullptr;
    if (me == nullptr || !me->contains("started_map")) {
        return ErrorAnswer("submarine_map_end: no run was started");
    }
    const std::int64_t played = Int(*me, "started_map");
    me->erase("started_map");
    const std::int64_t distance = std::max<std::int64_t>(Int(request, "dist"), 0);
    Json& res = (*me)["res"];
    if (!res.is_object()) {
        res = Json::object();
    }
    if (distance > Int(res, "cnt")) {
        res["cnt"] = distance;
        res["tm"] = _clock();
    }
    const Json collected = Collected(request);
    for (const auto& [type, count] : collected.items()) {
        const std::int64_t item = LinkedItem(type);
        if (item != 0 && count.is_number_integer() && count.get<std::int64_t>() > 0) {
            HeldItems::Add(record, item, count.get<std::int64_t>());
        }
    }
    // The next map is the one after the map played, when the catalogue has it.
    const std::string next = std::to_string(played + 1);
    if (_catalogue.Maps.contains(next)) {
        (*me)["next_map"] = played + 1;
    }
    return Answer(record, {"items"});
}

Json SubmarineRules::Upgrade(Json& record, const Json& request) const
{
    Json* room = SubmarineRoom(record);
    Json* me = room != nullptr ? OwnSubmariner(*room, record) : nullptr;
    const std::string element = std::to_string(Int(request, "p"));
    if (me == nullptr || !_catalogue.Elements.contains(element)) {
        return ErrorAnswer("submarine_upgrade: unknown element or no room");
    }
    Json& levels = (*me)["upgrd"];
    if (!levels.is_object()) {
        levels = Json::object();
    }
    const std::int64_t current = levels.contains(element) ? levels[element].get<std::int64_t>() : 1;
    const Json next = _catalogue.Elements[element].value("levels", Json::object()).value(std::to_string(current + 1), Json());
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
    return Answer(record, {"items"});
}

Json SubmarineRules::ThresholdReward(Json& record, const Json& request) const
{
    Json* room = SubmarineRoom(record);
    Json* me = room != nullptr ? OwnSubmariner(*room, record) : nullptr;
    if (me == nullptr) {
        return ErrorAnswer("submarine_threshold_reward: no room");
    }
    const std::int64_t score = HeldItems::Count(record, LinkedItem("coin"));
    const bool premium = Int(*me, "prm") > 0;
    const auto tid = IntegerField(request, "tid");
    const auto ptid = IntegerField(request, "ptid");
    Json drop = Json::array();
    bool paidAsked = false;
    for (const auto& [track, asked, open] : {std::tuple{"thr", tid, true}, std::tuple{"prm_thr", ptid, premium}}) {
        if (!open || !me->contains(track) || !(*me)[track].is_object()) {
            continue;
        }
        for (auto& [key, step] : (*me)[track].items()) {
            const bool named = asked && std::to_string(*asked) == key;
            const bool wanted = (!tid && !ptid) || named;
            if (!wanted || Int(step, "end") > 0 || score < Int(step, "cnt")) {
                continue;
            }
            for (const auto& item : step.value("its", Json::array())) {
                HeldItems::Add(record, Int(item, "id"), Int(item, "cnt"));
                drop.push_back(item);
            }
            step["end"] = 1;
            paidAsked = paidAsked || named;
        }
    }
    if ((tid || ptid) && !paidAsked) {
        return ErrorAnswer("submarine_threshold_reward: the step is not reached or already taken");
    }
    Json answer = Answer(record, {"items"});
    answer["drop"] = Json::array({Json{{"action", "submarine_threshold_reward"}, {"drop", drop}}});
    return answer;
}

Json SubmarineRules::RoomReward(Json& record, const Json&) const
{
    Json* room = SubmarineRoom(record);
    Json* me = room != nullptr ? OwnSubmariner(*room, record) : nullptr;
    if (me == nullptr || _clock() < Int(*room, "ctm") || Int(*me, "end") > 0) {
        return ErrorAnswer("submarine_reward: not counted yet or already taken");
    }
    // The reward of the band the player's place falls in: the last band starting at or before it.
    std::vector<std::pair<std::int64_t, std::int64_t>> scores;
    Json& players = (*room)["players"];
    for (auto& [key, player] : players.items()) {
        scores.emplace_back(Int(player.value("res", Json::object()), "cnt"), &player == me ? 1 : 0);
    }
    std::stable_sort(scores.begin(), scores.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    const auto own = std::find_if(scores.begin(), scores.end(), [](const auto& entry) { return entry.second == 1; });
    const std::int64_t place = own - scores.begin() + 1;
    Json items = Json::array();
    std::int64_t bandStart = 0;
    const Json bands = room->value("rwrd", Json::object());
    for (const auto& [key, band] : bands.items()) {
        const std::int64_t start = Int(band, "n");
        if (start <= place && start > bandStart) {
            bandStart = start;
            items = band.value("items", Json::array());
        }
    }
    HeldItems::AddAll(record, items, 1);
    (*me)["end"] = 1;
    Json answer = Answer(record, {"items"});
    answer["drop"] = Json::array({Json{{"action", "submarine_reward"}, {"drop", items}}});
    return answer;
}

Json SubmarineRules::RatingReward(Json& record, const Json&) const
{
    Json* room = SubmarineRoom(record);
    Json* me = room != nullptr ? OwnSubmariner(*room, record) : nullptr;
    if (me == nullptr || _clock() < Int(*room, "ctm") || me->contains("rating")) {
        return ErrorAnswer("submarine_rating_reward: not counted yet or already taken");
    }
    (*me)["rating"] = "taken";
    return Answer(record, {});
}

Json SubmarineRules::End(Json& record, const Json&) const
{
    Json* room = SubmarineRoom(record);
    Json* me = room != nullptr ? OwnSubmariner(*room, record) : nullptr;
    if (me == nullptr || _clock() < Int(*room, "ctm") || Int(*me, "end") == 0) {
        return ErrorAnswer("submarine_end: the prize is not taken yet");
    }
    // The event's own items go: the coins and the fuel are of no use after it.
    Json taken = Json::array();
    for (const std::int64_t item : {LinkedItem("coin")}) {
        const std::int64_t held = HeldItems::Count(record, item);
        if (item != 0 && held > 0) {
            HeldItems::Add(record, item, -held);
            taken.push_back(Json{{"id", item}, {"cnt", -held}});
        }
    }
    record["mini_games"]["submarine"].erase("Data");
    record["mini_games"]["submarine"].erase("id");
    Json answer = Answer(record, {"items"});
    answer["drop"] = Json::array({Json{{"action", "submarine_end"}, {"drop", taken}}});
    return answer;
}

Json SubmarineRules::Rating(Json& record, const Json& request) const
{
    Json* room = SubmarineRoom(record);
    if (room == nullptr) {
        return ErrorAnswer("submarine_rating: no room");
    }
    Json list = Json::array();
    const Json players = room->value("players", Json::object());
    for (const auto& [key, player] : players.items()) {
        list.push_back(Json{{"user", player.value("user", Json::object())}, {"cnt", Int(player.value("res", Json::object()), "cnt")}});
    }
    std::stable_sort(list.begin(), list.end(), [](const Json& a, const Json& b) { return Int(a, "cnt") > Int(b, "cnt"); });
    Json answer = Answer(record, {});
    answer["global"]["submarine"]["rating"] = Json{{"type", Int(request, "type")}, {"list", list}};
    return answer;
}

bool SubmarineRules::MoveTimes(Json& record, std::int64_t playEnd, std::int64_t countEnd)
{
    Json* room = SubmarineRoom(record);
    if (room == nullptr) {
        return false;
    }
    (*room)["etm"] = playEnd;
    (*room)["ctm"] = countEnd;
    return true;
}

} // namespace devserver
