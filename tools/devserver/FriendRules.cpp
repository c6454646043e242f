/*
 * Answers a list of uids with a short card for each other player that has a record with "info".
 * Friends walks the list, looks each uid up through the callback and lets FriendCard copy the
 * listed fields only, so the rest of a record never reaches the answer.
 */
#include "tools/devserver/FriendRules.h"

#include <array>
#include <string>
#include <utility>

namespace devserver {

namespace {

// The friends list shows the name, level and picture, and marks a farm, zoo or estate that needs help.
constexpr std::array<const char*, 8> FriendInfoKeys{
    "uid", "level", "fn", "ln", "avatar", "alarm", "friend_reward", "es_alarm"};

Json FriendCard(const Json& info)
{
    Json card = Json::object();
    for (const char* key : FriendInfoKeys) {
        // A field the player lacks is left out of the card instead of being sent as null.
        if (const auto found = info.find(key); found != info.end()) {
            card[key] = *found;
        }
    }
    return card;
}

} // namespace

FriendRules::FriendRules(FindRecord findRecord) : _findRecord(std::move(findRecord)) {}

Json FriendRules::Friends(Json& record, const Json& request) const
{
    const auto fids = request.find("fids");
    if (fids == request.end() || !fids->is_array()) {
        return ErrorAnswer("frnd: \"fids\" must list uids");
    }
    const Json* own = ObjectField(record, "info");
    const std::string caller = own != nullptr ? TextField(*own, "uid") : std::string();
    Json users = Json::object();
    for (const Json& fid : *fids) {
        if (!fid.is_string() || fid.get<std::string>() == caller) {
            continue;
        }
        const std::string uid = fid.get<std::string>();
        const Json* other = _findRecord(uid);
        const Json* info = other != nullptr ? ObjectField(*other, "info") : nullptr;
        if (info != nullptr) {
            // Cards are keyed by uid, so a uid listed twice still gives one entry.
            users[uid] = Json{{"info", FriendCard(*info)}};
        }
    }
    return Json{{"users", std::move(users)}};
}

} // namespace devserver
