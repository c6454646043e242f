/*
 * Pays out and closes a mini-game event by editing the room kept inside the player's record. Each
 * command finds the room, then the player's own entry in it, and refuses if one it needs is
 * missing or its condition fails. Flags on that entry ("end" on the steps and on the player,
 * "rating", "prm") record what was taken or opened, so a repeat is refused or ignored. Threshold
 * steps depend on the score alone, while the room reward, the rating reward and the end wait for
 * the room's "ctm". The end also needs the room reward first, because it deletes the room.
 */
#include "tools/devserver/MiniGameRewardRules.h"

#include "tools/devserver/HeldItems.h"
#include "tools/devserver/MiniGameRules.h"
#include "tools/devserver/RecordLookups.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace devserver {

namespace {

// An absent flag or number reads as the fallback, so an unset "end" counts as not taken.
std::int64_t Int(const Json& object, const char* key, std::int64_t fallback = 0)
{
    return IntegerField(object, key).value_or(fallback);
}

} // namespace

// Looks up without creating anything, so asking about an event never entered leaves the record as
// it was. The pointer leads into the record and is dead once End erases "Data".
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
    // The entries are compared by the uid inside them, because the key is a separate player
    // number, which InPlaceOrder uses to break ties.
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
    // The reward commands here wait for the counting end, so moving "ctm" into the past opens them
    // at once.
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
    // The section is built from the record as it is now, so commands must finish their changes
    // before they call this.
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
    // The score is simply how many of the linked item the player holds. Reaching a step does not
    // spend any.
    const std::int64_t score = HeldItems::Count(record, LinkedItem(_scoreLink));
    const bool premium = Int(*me, "prm") > 0;
    const auto tid = IntegerField(request, "tid");
    const auto ptid = IntegerField(request, "ptid");
    Json drop = Json::array();
    bool paidAsked = false;
    // Each track is paired with its own request id. The premium track is skipped entirely until
    // Credit has opened the pass.
    for (const auto& [track, asked, open] : {std::tuple{"thr", tid, true}, std::tuple{"prm_thr", ptid, premium}}) {
        if (!open || !me->contains(track) || !(*me)[track].is_object()) {
            continue;
        }
        for (auto& [key, step] : (*me)[track].items()) {
            const bool named = asked && std::to_string(*asked) == key;
            // Without ids, both tracks are paid in full as far as they are reached. With only
            // "tid", no premium step can match, since its id is absent.
            const bool wanted = (!tid && !ptid) || named;
            // With a score of 50 and untaken steps at 20, 50 and 80, the first two are paid and
            // the third stays open.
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
    // Only a request that names a step can fail here, and then nothing has been paid, because
    // unnamed steps were skipped. Without ids, an empty "drop" is a valid answer.
    if ((tid || ptid) && !paidAsked) {
        return ErrorAnswer(Name("_threshold_reward") + ": the step is not reached or already taken");
    }
    Json answer = Answer(record, {"items"});
    answer["drop"] = Json::array({Json{{"action", Name("_threshold_reward")}, {"drop", drop}, {"show", true}}});
    return answer;
}

namespace {

// The room's players in place order: the higher score first; on equal scores
// the one who reached it first, then the lower player id, as the game counts them.
std::vector<const Json*> InPlaceOrder(const Json& players)
{
    struct Entry {
        std::int64_t Score;
        std::int64_t Time;
        std::int64_t Id;
        const Json* Player;
    };
    std::vector<Entry> entries;
    for (const auto& [key, player] : players.items()) {
        const Json res = player.value("res", Json::object());
        // Keeps a pointer to the player in the given JSON, so that JSON must outlive the returned
        // list.
        entries.push_back({Int(res, "cnt"), Int(res, "tm"), std::strtoll(key.c_str(), nullptr, 10), &player});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        // The minus sign puts higher scores first while time and id still rise. Scores of 30 at
        // time 100, 50 at 200 and 50 at 150 come out as 50 at 150, 50 at 200, then 30.
        return std::make_tuple(-a.Score, a.Time, a.Id) < std::make_tuple(-b.Score, b.Time, b.Id);
    });
    std::vector<const Json*> order;
    for (const Entry& entry : entries) {
        order.push_back(entry.Player);
    }
    return order;
}

std::int64_t OwnPlace(Json& room, const Json* me)
{
    const std::vector<const Json*> order = InPlaceOrder(room["players"]);
    // Compares addresses, so the entry must come from this very room and not from a copy. Places
    // count from 1.
    return std::find(order.begin(), order.end(), me) - order.begin() + 1;
}

// The items of the last band starting at or before the place; none when every band starts after it.
Json BandItems(const Json& bands, std::int64_t place)
{
    Json items = Json::array();
    std::int64_t bandStart = 0;
    for (const auto& [key, band] : bands.items()) {
        const std::int64_t start = Int(band, "n");
        // Keeps the highest start that does not exceed the place, whatever order the keys come in.
        // With bands from 1, 2 and 4, place 3 gets the band from 2. A band without "n" reads as 0
        // and is never chosen.
        if (start <= place && start > bandStart) {
            bandStart = start;
            items = band.value("items", Json::array());
        }
    }
    return items;
}

} // namespace

Json MiniGameRewardRules::RoomReward(Json& record, const Json&) const
{
    Json* room = Room(record, _eventType);
    Json* me = room != nullptr ? OwnEntry(*room, record) : nullptr;
    // Before the counting end, places can still change, so nothing is paid. The "end" flag set
    // below blocks a second payment and is also what End asks for.
    if (me == nullptr || _clock() < Int(*room, "ctm") || Int(*me, "end") > 0) {
        return ErrorAnswer(Name("_reward") + ": not counted yet or already taken");
    }
    const Json items = BandItems(room->value("rwrd", Json::object()), OwnPlace(*room, me));
    HeldItems::AddAll(record, items, 1);
    (*me)["end"] = 1;
    Json answer = Answer(record, {"items"});
    answer["drop"] = Json::array({Json{{"action", Name("_reward")}, {"drop", items}, {"show", true}}});
    return answer;
}

Json MiniGameRewardRules::RatingReward(Json& record, const Json&) const
{
    Json* room = Room(record, _eventType);
    Json* me = room != nullptr ? OwnEntry(*room, record) : nullptr;
    // The mere presence of "rating" marks this reward as taken, separately from "end", so the two
    // rewards can be claimed in either order while the room exists.
    if (me == nullptr || _clock() < Int(*room, "ctm") || me->contains("rating")) {
        return ErrorAnswer(Name("_rating_reward") + ": not counted yet or already taken");
    }
    // The room stands in for the world here: the player's global place is the room's one.
    const std::int64_t place = OwnPlace(*room, me);
    const Json items = BandItems(room->value("rating_rwrd", Json::object()), place);
    HeldItems::AddAll(record, items, 1);
    (*me)["rating"] = std::to_string(place);
    Json answer = Answer(record, {"items"});
    if (!items.empty()) {
        answer["drop"] = Json::array({Json{{"action", Name("_rating_reward")}, {"drop", items}, {"show", true}}});
    }
    return answer;
}

Json MiniGameRewardRules::End(Json& record, const Json&) const
{
    Json* room = Room(record, _eventType);
    Json* me = room != nullptr ? OwnEntry(*room, record) : nullptr;
    if (me == nullptr || _clock() < Int(*room, "ctm") || Int(*me, "end") == 0) {
        return ErrorAnswer(Name("_end") + ": the prize is not taken yet");
    }
    // The event's items are of no use after it: each is bought back for one coin of the farm.
    Json drop = Json::array();
    std::int64_t payment = 0;
    for (const std::int64_t item : {LinkedItem(_scoreLink), FuelItem()}) {
        const std::int64_t held = HeldItems::Count(record, item);
        // An item id of 0 means the settings name none. The held count is read before the removal
        // and drives both the negative entry and the payment.
        if (item != 0 && held > 0) {
            HeldItems::Add(record, item, -held);
            drop.push_back(Json{{"id", item}, {"cnt", -held}});
            payment += held * BUY_BACK_PRICE;
        }
    }
    // With 30 score items and 4 fuel items held, the drop lists -30, -4 and +34 coins. With
    // nothing held, no payment entry is added.
    if (payment > 0) {
        HeldItems::Add(record, BUY_BACK_ITEM, payment);
        drop.push_back(Json{{"id", BUY_BACK_ITEM}, {"cnt", payment}});
    }
    // Leaving the room drops the player's entry and its flags, so the room and entry pointers
    // above must not be used from here on. The answer is built afterwards and shows the event
    // without a room.
    record["mini_games"][_eventType].erase("Data");
    record["mini_games"][_eventType].erase("id");
    Json answer = Answer(record, {"items"});
    answer["drop"] = Json::array({Json{{"action", Name("_end")}, {"drop", drop}, {"show", true}}});
    return answer;
}

Json MiniGameRewardRules::Rating(Json& record, const Json& request) const
{
    Json* room = Room(record, _eventType);
    const auto type = IntegerField(request, "type");
    if (room == nullptr || !type || *type < 1 || *type > 3) {
        return ErrorAnswer(Name("_rating") + ": no room, or a \"type\" other than 1 to 3");
    }
    // All players; the community's (none joins one here); the friends' (the record's neighbours).
    const Json friends = record.value("nghbrs", Json::object());
    std::vector<Json> list;
    // A local copy that has to live through the loop, because the ordered list points into it.
    const Json players = room->value("players", Json::object());
    // Type 2 skips the loop and is answered with an empty rating.
    if (*type != 2) {
        for (const Json* player : InPlaceOrder(players)) {
            const std::string uid = player->value("user", Json::object()).value("info", Json::object()).value("uid", "");
            if (*type == 1 || friends.contains(uid)) {
                list.push_back(Json{{"user", MiniGameRules::OwnUser(*player, record)}, {"score", Int(player->value("res", Json::object()), "cnt")}});
            }
        }
    }
    Json places = Json::object();
    // Places are numbered within the chosen list, so the best friend is place 1 even if strangers
    // rank higher in the room.
    for (std::size_t i = 0; i < list.size(); ++i) {
        places[std::to_string(i + 1)] = list[i];
    }
    Json answer = Answer(record, {});
    answer["global"][_eventType]["rating"] = places;
    return answer;
}

Json MiniGameRewardRules::SaveRes(Json& record, const Json&) const
{
    // Nothing is stored; being in a room is enough for the acknowledgement.
    if (Room(record, _eventType) == nullptr) {
        return ErrorAnswer(Name("_save_res") + ": no room");
    }
    return Answer(record, {});
}

void MiniGameRewardRules::Credit(Json& record, std::int64_t position, Json& answer) const
{
    Json* room = Room(record, _eventType);
    Json* me = room != nullptr ? OwnEntry(*room, record) : nullptr;
    // Position 0 is ruled out because a room entry without "prm_pos" also reads as 0 and would
    // match. A payment for something else, or for a pass already open, leaves the answer
    // untouched.
    if (me == nullptr || position == 0 || Int(*me, "prm_pos") != position || Int(*me, "prm") > 0) {
        return;
    }
    (*me)["prm"] = 1;
    answer["global"][_eventType] = _event.Section(record);
}

std::int64_t MiniGameRewardRules::FuelItem() const
{
    const Json fuel = _settings.value("fuel_item", Json::object()).value("data", Json::object());
    // The loop returns on its first entry, so further fuel items play no part in the buy-back.
    for (const auto& [key, entry] : fuel.items()) {
        return Int(entry, "item");
    }
    return 0;
}

} // namespace devserver
