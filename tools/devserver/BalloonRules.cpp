/*
 * Decides whether a balloon's bombs can still be used, and empties the balloon on a cancel. Both
 * public checks rest on the same two facts: the arrival time has passed, and a bomb group is
 * unspent. Groups are worked out afresh from the stored bombs on each call, so no state is kept
 * between commands.
 */
#include "tools/devserver/BalloonRules.h"

#include <cstdlib>
#include <map>
#include <string>

namespace devserver {

namespace {

// Bombs sharing a "merge" id make one group, a bomb without one a group of its own.
std::int64_t BalloonGroupOf(const std::string& id, const Json& bomb)
{
    // A merge of -1 counts as none. Bombs "3" and "4" with merge 7 form group 7, while "5" without
    // a merge is group 5.
    const std::int64_t merge = IntegerField(bomb, "merge").value_or(-1);
    return merge != -1 ? merge : std::atoll(id.c_str());
}

// Each group and whether it is spent: a group is spent once any of its bombs is used.
std::map<std::int64_t, bool> SpentBalloonGroups(const Json& bombs)
{
    std::map<std::int64_t, bool> spentByGroup;
    for (const auto& [id, bomb] : bombs.items()) {
        if (!bomb.is_object()) {
            continue;
        }
        const std::int64_t group = BalloonGroupOf(id, bomb);
        // A new group starts as false and the "or" keeps a true, so bomb order does not matter: if
        // "3" is used and "4" is not, group 7 is spent.
        spentByGroup[group] = spentByGroup[group] || BoolField(bomb, "end");
    }
    return spentByGroup;
}

// False for an empty list too, which is why a second cancel of the same balloon is refused.
bool HasUnspentBalloonGroup(const Json& bombs)
{
    for (const auto& [group, spent] : SpentBalloonGroups(bombs)) {
        if (!spent) {
            return true;
        }
    }
    return false;
}

} // namespace

// The result points into the record, so writing through it changes the stored balloon. A missing
// or non-object level on the way gives null.
Json* BalloonRules::BalloonOf(Json& record, const std::string& mapKey)
{
    const auto maps = record.find("maps");
    if (maps == record.end() || !maps->is_object()) {
        return nullptr;
    }
    const auto map = maps->find(mapKey);
    if (map == maps->end() || !map->is_object()) {
        return nullptr;
    }
    const auto balloon = map->find("balloon");
    return balloon != map->end() && balloon->is_object() ? &*balloon : nullptr;
}

std::string BalloonRules::SpendableReason(const Json& balloon, std::int64_t bombId, std::int64_t now)
{
    const std::int64_t arrival = IntegerField(balloon, "tm").value_or(0);
    // A missing time reads as 0 and counts as not arrived; an arrival equal to now counts as
    // arrived.
    if (arrival < 1 || arrival > now) {
        return "the balloon has not arrived";
    }
    const Json* bombs = ObjectField(balloon, "bombs");
    const std::string key = std::to_string(bombId);
    const Json* bomb = bombs != nullptr ? ObjectField(*bombs, key) : nullptr;
    if (bomb == nullptr) {
        return "the balloon has no such bomb";
    }
    // A found bomb means the list exists and its group is in the map, so the lookup reads a real
    // entry.
    return SpentBalloonGroups(*bombs)[BalloonGroupOf(key, *bomb)] ? "the bomb's group is spent" : std::string();
}

Json BalloonRules::Cancel(Json& record, const Json& request) const
{
    // A request without "id" means area 0.
    const std::string mapKey = std::to_string(IntegerField(request, "id").value_or(0));
    Json* balloon = BalloonOf(record, mapKey);
    if (balloon == nullptr) {
        return ErrorAnswer("the map has no balloon");
    }
    const std::int64_t arrival = IntegerField(*balloon, "tm").value_or(0);
    if (arrival < 1 || arrival > _clock()) {
        return ErrorAnswer("the balloon has not arrived");
    }
    // The last check before the first write, so a refusal leaves the record as it was.
    const auto bombs = balloon->find("bombs");
    if (bombs == balloon->end() || !bombs->is_object() || !HasUnspentBalloonGroup(*bombs)) {
        return ErrorAnswer("the balloon has no bombs left");
    }
    (*balloon)["bombs"] = Json::object();

    const std::string uid = TextField(record.value("info", Json::object()), "uid");
    Json user = {{"info", {{"uid", uid}}}};
    // Just the emptied bombs are sent, without the arrival time, nested by user and map as in the
    // record.
    user["maps"][mapKey]["balloon"] = Json{{"bombs", Json::object()}};
    Json users = Json::object();
    users[uid] = std::move(user);
    return Json{{"users", std::move(users)}};
}

} // namespace devserver
