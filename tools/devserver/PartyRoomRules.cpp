/*
 * Keeps the shared room of a party: who is in it, how they rank, and what their place pays. The
 * handlers go through PartyRoom, which vouches for both the offer and the player list, so later
 * steps use them without asking again. RecordProgress writes the score and its time, BoardOrder
 * turns these into one ranking, and both the boards shown and the rewards paid are taken from it.
 * Changes to a player's entry leave through Announce, into the answer and onto the room's channel,
 * stripped of the server's own keys.
 */
#include "tools/devserver/PartyRoomRules.h"

#include "tools/devserver/HeldItems.h"
#include "tools/devserver/PartyRules.h"
#include "tools/devserver/RecordLookups.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace devserver {

namespace {

// Gives an empty uid when the record has no "info".
std::string PlayerUid(const Json& record) { return TextField(record.value("info", Json::object()), "uid"); }

// The room of the party the request names; none without one.
Json* PartyRoom(Json& record, const Json& request)
{
    // A room counts only while its party offer is found. Callers rely on this when they use the
    // offer's pointer without a null check.
    if (PartyRules::PartyOffer(record, request) == nullptr) {
        return nullptr;
    }
    const std::string key = std::to_string(IntegerField(request, "aid").value_or(0));
    Json* global = record.contains("global") && record["global"].is_object() ? &record["global"] : nullptr;
    Json* rooms = global != nullptr && global->contains("sa_room") ? &(*global)["sa_room"] : nullptr;
    Json* room = rooms != nullptr && rooms->is_object() && rooms->contains(key) ? &(*rooms)[key] : nullptr;
    // Demanding the player list here lets callers index "plrs" directly.
    return room != nullptr && room->is_object() && ObjectField(*room, "plrs") != nullptr ? room : nullptr;
}

// The uids of the room in board order: progress down, then the earlier time
// first; no progress last, no time before any time; ties keep the room's order.
std::vector<std::string> BoardOrder(const Json& players)
{
    // The uids are gathered in the room's own order, which the stable sort then keeps for full
    // ties.
    std::vector<std::string> uids;
    for (const auto& [uid, player] : players.items()) {
        uids.push_back(uid);
    }
    const auto progress = [&players](const std::string& uid) {
        // The smallest number stands for a missing progress, so such a player ranks even below one
        // with 0.
        return IntegerField(players[uid], "progress").value_or(std::numeric_limits<std::int64_t>::min());
    };
    const auto time = [&players](const std::string& uid) {
        return IntegerField(players[uid], "progress_tm").value_or(std::numeric_limits<std::int64_t>::min());
    };
    std::stable_sort(uids.begin(), uids.end(), [&](const std::string& a, const std::string& b) {
        // With A at 10 since 50, B at 10 since 40 and C at 12 since 90, the order is C, B, A.
        return progress(a) != progress(b) ? progress(a) > progress(b) : time(a) < time(b);
    });
    return uids;
}

bool OnBoard(const Json& player, std::int64_t type, bool self)
{
    // The player sees themselves on each board, even without the mark it asks for.
    return self || type == PartyRoomRules::ALL_PLAYERS_RATING
        || (type == PartyRoomRules::COMMUNITY_RATING && BoolField(player, "community"))
        || (type == PartyRoomRules::FRIENDS_RATING && BoolField(player, "friend"));
}

// The board of that kind: place (from 1) to the player's card and score.
Json BoardOfKind(const Json& players, std::int64_t type, const std::string& selfUid)
{
    Json rating = Json::object();
    int place = 0;
    for (const std::string& uid : BoardOrder(players)) {
        const Json& player = players[uid];
        // Places count only the players shown, so they have no gaps: if the second of three is no
        // friend, the third takes place 2 on the friends board.
        if (!OnBoard(player, type, uid == selfUid)) {
            continue;
        }
        Json info{{"uid", uid}, {"fn", TextField(player, "fn")}, {"avatar", TextField(player, "avatar")}};
        if (const auto level = IntegerField(player, "level")) {
            info["level"] = *level;
        }
        // A missing progress shows as 0 here, although it ranks below a real 0.
        rating[std::to_string(++place)] = Json{{"user", {{"info", info}}}, {"score", IntegerField(player, "progress").value_or(0)}};
    }
    return rating;
}

// The 1-based place of the uid in board order; 0 when absent.
std::int64_t PlaceOf(const Json& players, const std::string& uid)
{
    // Ranks the whole room without a board's filter, so this place can differ from the one shown
    // on the community or friends board.
    const std::vector<std::string> order = BoardOrder(players);
    const auto found = std::find(order.begin(), order.end(), uid);
    return found != order.end() ? static_cast<std::int64_t>(found - order.begin()) + 1 : 0;
}

// The group of a place: the last group, in the received order, whose first place ("val") it has reached.
const Json* GroupOfPlace(const Json* groups, std::int64_t place)
{
    const Json* found = nullptr;
    if (groups != nullptr) {
        for (const auto& [number, group] : groups->items()) {
            // With groups starting at 1, 4 and 11, place 5 matches the first two and gets the
            // second. The groups must therefore be listed by rising "val". A group without "val"
            // matches no real place.
            if (group.is_object() && IntegerField(group, "val").value_or(std::numeric_limits<std::int64_t>::max()) <= place) {
                found = &group;
            }
        }
    }
    return found;
}

// The room as the client reads it: without the server's own keys.
Json RoomForClient(const Json& room)
{
    // Works on a copy, because the record still needs these keys: the marks to fill the boards,
    // the groups to pay the global reward.
    Json copy = room;
    copy.erase("rating_reward");
    if (copy.contains("plrs") && copy["plrs"].is_object()) {
        for (auto& [uid, player] : copy["plrs"].items()) {
            player.erase("community");
            player.erase("friend");
        }
    }
    return copy;
}

} // namespace

Json PartyRoomRules::Rating(Json& record, const Json& request) const
{
    const Json* room = PartyRoom(record, request);
    const std::int64_t type = IntegerField(request, "type").value_or(0);
    // A missing "type" reads as 0 and is refused here.
    if (room == nullptr || type < ALL_PLAYERS_RATING || type > FRIENDS_RATING) {
        return ErrorAnswer("story_action_rating needs a party with a room and a \"type\" of 1 to 3");
    }
    Json answer = RecordLookups::ChangedSections(record, {});
    const std::string key = std::to_string(IntegerField(request, "aid").value_or(0));
    // The board goes into the answer only; the record stays as it was.
    answer["global"]["sa_room"][key] = Json{{"rating", BoardOfKind((*room)["plrs"], type, PlayerUid(record))}};
    return answer;
}

Json PartyRoomRules::SaveProgress(Json& record, const Json& request) const
{
    const Json* room = PartyRoom(record, request);
    if (room == nullptr) {
        return ErrorAnswer("story_action_room_save_progress names no party with a room");
    }
    Json saved = Json::object();
    for (const auto& [uid, player] : (*room)["plrs"].items()) {
        Json entry = Json::object();
        for (const char* key : {"progress", "progress_tm"}) {
            // A value the player does not have is left out instead of saved as 0, so the two cases
            // can still be told apart.
            if (const auto value = IntegerField(player, key)) {
                entry[key] = *value;
            }
        }
        saved[uid] = std::move(entry);
    }
    Json& offer = *PartyRules::PartyOffer(record, request);
    // Replaces the previous snapshot whole, so players who have left the room do not linger in it.
    offer["room_progress"] = std::move(saved);
    return PartyRules::PartyAnswer(record, request, offer);
}

Json PartyRoomRules::TakeRoomReward(Json& record, const Json& request) const
{
    // The closing true means the client counts these items itself, so the answer carries them only
    // as a drop.
    return TakeReward(record, request, {"story_action_room_reward", "reward", "rwrd_end", "the room reward", true});
}

Json PartyRoomRules::TakeRatingReward(Json& record, const Json& request) const
{
    // Uses its own groups and its own mark, so taking one reward does not block the other.
    return TakeReward(record, request, {"story_action_rating_reward", "rating_reward", "rating_end", "the global reward", false});
}

Json PartyRoomRules::TakeReward(Json& record, const Json& request, const Reward& reward) const
{
    const std::string action = reward.Action;
    Json* room = PartyRoom(record, request);
    const std::string uid = PlayerUid(record);
    // Looking before indexing matters, since indexing a missing uid would add an empty player to
    // the room.
    Json* self = room != nullptr && (*room)["plrs"].contains(uid) ? &(*room)["plrs"][uid] : nullptr;
    if (self == nullptr || !self->is_object()) {
        return ErrorAnswer(action + ": the player is in no room of that party");
    }
    if (IntegerField(*PartyRules::PartyOffer(record, request), "tm").value_or(0) > _clock()) {
        return ErrorAnswer(action + ": the party's main timer runs");
    }
    // The presence of the mark decides, not its value.
    if (self->contains(reward.Mark)) {
        return ErrorAnswer(action + ": " + reward.What + " is taken already");
    }
    // The room and the all-players board rank the same players.
    const std::int64_t place = PlaceOf((*room)["plrs"], uid);
    // A place that no group covers gives null. The command still succeeds then, with nothing to
    // pay, and the reward is marked as taken.
    const Json* group = GroupOfPlace(ObjectField(*room, reward.Groups), place);
    Json items = Json::array();
    if (group != nullptr) {
        // Plain and boxed items are joined into one list, which is both credited and shown.
        for (const char* key : {"reward", "reward_box"}) {
            for (const Json& entry : ArrayField(*group, key)) {
                items.push_back(entry);
            }
        }
    }
    HeldItems::AddAll(record, items, 1);
    // A group's boxed building goes to the store, named apart from its items.
    Json entities = Json::array();
    for (const Json& entry : group != nullptr ? ArrayField(*group, "reward_box_entity") : Json::array()) {
        // The group names a building by "id", while the store wants "ent_id"; a missing count
        // means one.
        entities.push_back(Json{{"ent_id", IntegerField(entry, "id").value_or(0)}, {"cnt", IntegerField(entry, "cnt").value_or(1)}});
    }
    HeldItems::StoreEntities(record, entities);
    (*self)[reward.Mark] = place;
    // Either side counts the reward once: counts sent to a client that adds the
    // reward itself would count it twice, so that answer leaves "items" out.
    Json answer = reward.CountedByClient ? RecordLookups::ChangedSections(record, {}) : RecordLookups::ChangedSections(record, {"items"});
    // The store is sent only if a building went into it, and after it was added, so the answer
    // holds the new state.
    if (!entities.empty()) {
        RecordLookups::ChangedUser(answer, record)["store"] = record["store"];
    }
    answer["drop"] = Json::array({Json{{"action", action}, {"drop", items}, {"show", true}}});
    // The mark just set is part of the player's entry, so this is how it reaches the client and
    // the others in the room.
    Announce(*room, std::to_string(IntegerField(request, "aid").value_or(0)), uid, answer);
    return answer;
}

void PartyRoomRules::RecordProgress(Json& record, const Json& request, Json& answer) const
{
    Json* room = PartyRoom(record, request);
    const std::string uid = PlayerUid(record);
    // A player without a room entry is no error here: the command that led here has already
    // succeeded and its answer stays as it is.
    if (room == nullptr || !(*room)["plrs"].contains(uid) || !(*room)["plrs"][uid].is_object()) {
        return;
    }
    const Json* offer = PartyRules::PartyOffer(record, request);
    const Json* pass = ObjectField(*offer, "battlepass");
    Json& self = (*room)["plrs"][uid];
    // The score is copied from the pass, not added up, so a repeated call does not raise it.
    // Without a pass it is 0.
    self["progress"] = pass != nullptr ? IntegerField(*pass, "progress").value_or(0) : 0;
    // The time decides between equal scores, the earlier one ranking first, and each call moves it
    // to now.
    self["progress_tm"] = _clock();
    Announce(*room, std::to_string(IntegerField(request, "aid").value_or(0)), uid, answer);
}

// Edits the given section in place. Hand it a copy, since the record itself would lose the reward
// groups and the board marks that other commands read.
void PartyRoomRules::ForClient(Json& global)
{
    if (!global.is_object() || !global.contains("sa_room") || !global["sa_room"].is_object()) {
        return;
    }
    for (auto& [offer, room] : global["sa_room"].items()) {
        if (room.is_object()) {
            room = RoomForClient(room);
        }
    }
}

void PartyRoomRules::Announce(const Json& room, const std::string& offerKey, const std::string& uid, Json& answer) const
{
    // Only this player's entry is sent, not the whole room. The uid must be in the room, which
    // both callers check first.
    Json change{{"plrs", {{uid, RoomForClient(room)["plrs"][uid]}}}};
    // Replaces whatever the answer held for this room.
    answer["global"]["sa_room"][offerKey] = change;
    const Json* channel = ObjectField(room, "ch");
    const std::string name = channel != nullptr ? TextField(*channel, "name") : "";
    // Without a publisher or a channel name the change still reaches the player through the
    // answer.
    if (_publisher && !name.empty()) {
        // The message has the same nesting as the answer, "global" then "sa_room" then the offer's
        // key.
        _publisher(name, Dump(Json{{"global", {{"sa_room", {{offerKey, change}}}}}}));
    }
}

} // namespace devserver
