#include "tools/devserver/MiniGameRewardRules.h"

#include "tools/devserver/HeldItems.h"
#include "tools/devserver/MiniGameRules.h"
#include "tools/devserver/RecordLookups.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace devserver {

namespace {

std::int64_t Int(const Json& object, const char* key, std::int64_t fallback = 0)
{
    return IntegerField(object, key).value_or(fallback);
}

} // namespace

Json* MiniGameRewardRules::Room(Json& record, const std::string& eventType)
{
    auto games = record.find("mini_games");
    if (games == record.end() || !games->is_object()) {
        return nullptr;
    }
    auto event = games->find(eventType);
    if (event == games->end() || !event->is_object()) {
        return nullptr;
    }
    auto room = event->find("Data");
    return room != event->end() && room->is_object() ? &*room : nullptr;
}

Json* MiniGameRewardRules::OwnEntry(Json& room, const Json& record)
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

bool MiniGameRewardRules::MoveTimes(Json& record, const std::string& eventType, std::int64_t playEnd, std::int64_t countEnd)
{
    Json* room = Room(record, eventType);
    if (room == nullptr) {
        return false;
    }
    (*room)["etm"] = playEnd;
    (*room)["ctm"] = countEnd;
    return true;
}

Json MiniGameRewardRules::Answer(const Json& record, std::initializer_list<const char*> sections) const
{
    Json answer = RecordLookups::ChangedSections(record, sections);
    answer["global"][_eventType] = _event.Section(record);
    return answer;
}

std::int64_t MiniGameRewardRules::LinkedItem(const std::string& type) const
{
    const Json links = _settings.value("link_items", Json::object()).value("data", Json::object());
    return links.contains(type) ? Int(links[type], "item") : 0;
}

Json MiniGameRewardRules::ThresholdReward(Json& record, const Json& request) const
{
    Json* room = Room(record, _eventType);
    Json* me = room != nullptr ? OwnEntry(*room, record) : nullptr;
    if (me == nullptr) {
        return ErrorAnswer(Name("_threshold_reward") + ": no room");
    }
    const std::int64_t score = HeldItems::Count(record, LinkedItem(_scoreLink));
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
        return ErrorAnswer(Name("_threshold_reward") + ": the step is not reached or already taken");
    }
    Json answer = Answer(record, {"items"});
    answer["drop"] = Json::array({Json{{"action", Name("_threshold_reward")}, {"drop", drop}}});
    return answer;
}

Json MiniGameRewardRules::RoomReward(Json& record, const Json&) const
{
    Json* room = Room(record, _eventType);
    Json* me = room != nullptr ? OwnEntry(*room, record) : nullptr;
    if (me == nullptr || _clock() < Int(*room, "ctm") || Int(*me, "end") > 0) {
        return ErrorAnswer(Name("_reward") + ": not counted yet or already taken");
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
    answer["drop"] = Json::array({Json{{"action", Name("_reward")}, {"drop", items}}});
    return answer;
}

Json MiniGameRewardRules::RatingReward(Json& record, const Json&) const
{
    Json* room = Room(record, _eventType);
    Json* me = room != nullptr ? OwnEntry(*room, record) : nullptr;
    if (me == nullptr || _clock() < Int(*room, "ctm") || me->contains("rating")) {
        return ErrorAnswer(Name("_rating_reward") + ": not counted yet or already taken");
    }
    (*me)["rating"] = "taken";
    return Answer(record, {});
}

Json MiniGameRewardRules::End(Json& record, const Json&) const
{
    Json* room = Room(record, _eventType);
    Json* me = room != nullptr ? OwnEntry(*room, record) : nullptr;
    if (me == nullptr || _clock() < Int(*room, "ctm") || Int(*me, "end") == 0) {
        return ErrorAnswer(Name("_end") + ": the prize is not taken yet");
    }
    // The event's score item is of no use after it.
    Json taken = Json::array();
    for (const std::int64_t item : {LinkedItem(_scoreLink)}) {
        const std::int64_t held = HeldItems::Count(record, item);
        if (item != 0 && held > 0) {
            HeldItems::Add(record, item, -held);
            taken.push_back(Json{{"id", item}, {"cnt", -held}});
        }
    }
    record["mini_games"][_eventType].erase("Data");
    record["mini_games"][_eventType].erase("id");
    Json answer = Answer(record, {"items"});
    answer["drop"] = Json::array({Json{{"action", Name("_end")}, {"drop", taken}}});
    return answer;
}

Json MiniGameRewardRules::Rating(Json& record, const Json& request) const
{
    Json* room = Room(record, _eventType);
    if (room == nullptr) {
        return ErrorAnswer(Name("_rating") + ": no room");
    }
    Json list = Json::array();
    const Json players = room->value("players", Json::object());
    for (const auto& [key, player] : players.items()) {
        list.push_back(Json{{"user", player.value("user", Json::object())}, {"cnt", Int(player.value("res", Json::object()), "cnt")}});
    }
    std::stable_sort(list.begin(), list.end(), [](const Json& a, const Json& b) { return Int(a, "cnt") > Int(b, "cnt"); });
    Json answer = Answer(record, {});
    answer["global"][_eventType]["rating"] = Json{{"type", Int(request, "type")}, {"list", list}};
    return answer;
}

} // namespace devserver
