/*
 * Builds the view of one mini-game event that goes to the client, and enters the player into one
 * of its schedules. Init checks the request against the schedule in the record, writes the new
 * room into the event and then calls Section to put the result into the answer. Section works on a
 * copy, so what it adds for the client is not stored in the record.
 */
#include "tools/devserver/MiniGameRules.h"

#include "tools/devserver/RecordLookups.h"

#include <chrono>

namespace devserver {

namespace {

// The room's push channel: rivals' scores reach the players of the room on it.
Json MiniGameRoomChannel(const std::string& roomId)
{
    return Json{{"name", "minigame:" + roomId}, {"db", "dev"}, {"pool", "main"}};
}

} // namespace

Json MiniGameRules::Section(const Json& record) const
{
    const Json* games = ObjectField(record, "mini_games");
    const Json* event = games != nullptr ? ObjectField(*games, _event) : nullptr;
    if (event == nullptr) {
        return nullptr;
    }
    Json section = *event;
    const std::string roomId = TextField(section, "id");
    if (!roomId.empty() && !section.contains("ch")) {
        section["ch"] = MiniGameRoomChannel(roomId);
    }
    if (auto data = section.find("Data"); data != section.end() && data->is_object()) {
        if (auto players = data->find("players"); players != data->end() && players->is_object()) {
            for (auto& [id, player] : players->items()) {
                if (player.is_object() && player.contains("user")) {
                    player["user"] = OwnUser(player, record);
                }
            }
        }
    }
    return section;
}

// Fills in only the keys the entry lacks, and only when its uid equals the record's own. An entry
// holding "level" 7 keeps it even if the player's card says 9, and a rival's entry comes back
// unchanged.
Json MiniGameRules::OwnUser(const Json& player, const Json& record)
{
    Json user = player.value("user", Json::object());
    const Json own = record.value("info", Json::object());
    Json& info = user["info"];
    if (TextField(info, "uid") == TextField(own, "uid")) {
        for (const char* key : {"level", "fn", "ln", "avatar"}) {
            if (own.contains(key) && !info.contains(key)) {
                info[key] = own[key];
            }
        }
    }
    return user;
}

Json MiniGameRules::Init(Json& record, const Json& request) const
{
    const std::string command = _event + "_init";
    Json* event = nullptr;
    // ObjectField gives a const pointer. Casting the const away is valid because the record came
    // in as a non-const reference.
    if (const Json* games = ObjectField(record, "mini_games")) {
        event = const_cast<Json*>(ObjectField(*games, _event));
    }
    const auto tid = IntegerField(request, "tid");
    const Json* times = event != nullptr ? ObjectField(*event, "time") : nullptr;
    const Json* schedule = times != nullptr && tid ? ObjectField(*times, std::to_string(*tid)) : nullptr;
    if (schedule == nullptr) {
        return ErrorAnswer(command + " names no schedule of the event");
    }
    const std::int64_t now
        = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    // The start is inclusive and the end exclusive: with "stime" 100 and "etime" 200, second 100
    // is running and 200 is not. A missing "etime" reads as 0, so such a schedule never runs.
    if (IntegerField(*schedule, "stime").value_or(0) > now || IntegerField(*schedule, "etime").value_or(0) <= now) {
        return ErrorAnswer(command + ": the schedule is not running");
    }
    if (!schedule->value("available", true)) {
        return ErrorAnswer(command + ": the schedule is not available");
    }
    const std::int64_t level = IntegerField(record.value("info", Json::object()), "level").value_or(1);
    if (level < IntegerField(*schedule, "init_level").value_or(0)) {
        return ErrorAnswer(command + ": the player's level is below the schedule's");
    }
    // The schedule lies inside the event, so its values are copied out before the event is
    // written. Type "forest" with tid 3 makes the room id "forest_3". "Data" is replaced whole, so
    // nothing of an earlier room's data stays.
    const std::int64_t end = IntegerField(*schedule, "etime").value_or(now);
    const std::string gameType = TextField(*schedule, "game_type");
    (*event)["id"] = gameType + "_" + std::to_string(*tid);
    (*event)["Data"] = Json{{"tid", *tid}, {"game_type", gameType}, {"tm", now}, {"etm", end}, {"ctm", end}};
    Json answer = RecordLookups::ChangedSections(record, {});
    answer["global"][_event] = Section(record);
    return answer;
}

} // namespace devserver
