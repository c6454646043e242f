/*
 * Builds a read-only view of another player's train: TrainInfo finds the record, copies the card
 * fields and the two train sections, and leaves the caller's record alone.
 */
#include "tools/devserver/FriendTrainRules.h"

#include <array>
#include <string>
#include <utility>

namespace devserver {

namespace {

// What the train screen shows of its owner.
constexpr std::array<const char*, 5> TrainOwnerCardKeys{"uid", "level", "fn", "ln", "avatar"};

} // namespace

FriendTrainRules::FriendTrainRules(FindRecord findRecord) : _findRecord(std::move(findRecord)) {}

Json FriendTrainRules::TrainInfo(Json& /*record*/, const Json& request) const
{
    const std::string fid = TextField(request, "fid");
    // Calling an empty std::function throws, so an unset lookup is treated like an unknown player.
    const Json* other = fid.empty() || !_findRecord ? nullptr : _findRecord(fid);
    if (other == nullptr) {
        return ErrorAnswer("frndtraininfo: \"fid\" names no known player");
    }
    Json user = Json{{"info", Json::object()}};
    if (const Json* info = ObjectField(*other, "info")) {
        for (const char* key : TrainOwnerCardKeys) {
            if (const auto found = info->find(key); found != info->end()) {
                user["info"][key] = *found;
            }
        }
    }
    // Set after the copy loop, so the card's uid equals the key under "users" whatever the stored
    // card holds.
    user["info"]["uid"] = fid;
    for (const char* section : {"tordr", "wish"}) {
        if (const auto found = other->find(section); found != other->end()) {
            user[section] = *found;
        }
    }
    Json answer = Json{{"users", Json::object()}};
    answer["users"][fid] = std::move(user);
    return answer;
}

} // namespace devserver
