/*
 * Moves a reward that waits on a friend's object to the caller, working on an in-memory copy of
 * the friend's rewards. Take checks the request, gets that copy through Rewards, erases the entry
 * there and credits the caller's record; the friend's stored record is only read. The first
 * request for a known uid makes the copy and later ones reuse it, so a reward once erased stays
 * gone for later calls.
 */
#include "tools/devserver/FriendRewardRules.h"

#include "tools/devserver/HeldItems.h"
#include "tools/devserver/RecordLookups.h"

#include <optional>
#include <utility>

namespace devserver {

FriendRewardRules::FriendRewardRules(FindRecord findRecord) : _findRecord(std::move(findRecord)) {}

Json* FriendRewardRules::Rewards(const std::string& uid) const
{
    // The kept copy wins over the stored record, which still lists the rewards already taken.
    if (const auto kept = _rewards.find(uid); kept != _rewards.end()) {
        return &kept->second;
    }
    const Json* other = _findRecord(uid);
    if (other == nullptr) {
        return nullptr;
    }
    const Json* stored = ObjectField(*other, "frwrd");
    Json rewards = stored != nullptr ? *stored : Json::object();
    if (!rewards.contains("rwrd") || !rewards["rwrd"].is_object()) {
        rewards["rwrd"] = Json::object();
    }
    // A std::map does not move its nodes, so the returned pointer stays valid when other friends
    // are added later.
    return &_rewards.emplace(uid, std::move(rewards)).first->second;
}

Json FriendRewardRules::Take(Json& record, const Json& request) const
{
    const std::string fid = TextField(request, "fid");
    const std::optional<std::int64_t> objectId = IntegerField(request, "id");
    const std::optional<std::int64_t> areaId = IntegerField(request, "areaid");
    const Json* own = ObjectField(record, "info");
    if (fid.empty() || !objectId || !areaId || (own != nullptr && TextField(*own, "uid") == fid)) {
        return ErrorAnswer("friendreward: \"id\", \"areaid\" and another player's \"fid\" are needed");
    }
    Json* rewards = Rewards(fid);
    if (rewards == nullptr) {
        return ErrorAnswer("friendreward: no player \"" + fid + "\"");
    }
    Json& areas = (*rewards)["rwrd"];
    const std::string area = std::to_string(*areaId);
    const std::string object = std::to_string(*objectId);
    const auto onArea = areas.find(area);
    // The contains test has to come before the index, because indexing a non-const object with a
    // missing key would insert a null there.
    const bool waiting = onArea != areas.end() && onArea->is_object() && onArea->contains(object)
        && (*onArea)[object].is_object();
    Json answer = Json::object();
    if (!waiting) {
        Json refused = *rewards;
        refused["error"] = "the reward on object " + object + " is gone";
        answer["users"] = Json{{fid, Json{{"info", Json{{"uid", fid}}}, {"frwrd", std::move(refused)}}}};
        return answer;
    }
    // This is a copy, since the erase below destroys the entry.
    const Json reward = (*onArea)[object];
    onArea->erase(object);
    HeldItems::AddAll(record, Json::array({reward}), 1);
    answer = RecordLookups::ChangedSections(record, {"items"});
    answer["drop"] = Json::array({Json{{"action", "friendreward"}, {"drop", Json::array({reward})}, {"show", true}}});
    answer["users"][fid] = Json{{"info", Json{{"uid", fid}}}, {"frwrd", *rewards}};
    return answer;
}

} // namespace devserver
