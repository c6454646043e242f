/*
 * Answers the neighbour commands from the caller's record and from other players' records found
 * through _findRecord. Friend resolves the "fid" for FriendInfo and Add, while Remove needs only
 * the uid. Add compares the number of neighbours with the slots that BuySlot raises. Commands that
 * change the record answer with just the changed parts.
 */
#include "tools/devserver/NeighbourRules.h"

#include "tools/devserver/RecordLookups.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace devserver {

namespace {

constexpr const char* NeighboursSection = "nghbrs";

// What a list of players shows of another player: as the friends list, the
// name, level and picture, and where the farm, zoo or estate needs help.
Json Profile(const Json& other)
{
    const Json* info = ObjectField(other, "info");
    Json profile = Json::object();
    if (info != nullptr) {
        for (const char* key : {"uid", "level", "fn", "ln", "avatar", "alarm", "friend_reward", "es_alarm"}) {
            if (info->contains(key)) {
                profile[key] = (*info)[key];
            }
        }
    }
    return Json{{"info", std::move(profile)}};
}

int Slots(const Json& record)
{
    const Json* info = ObjectField(record, "info");
    return info != nullptr ? static_cast<int>(IntegerField(*info, "frnd_slots").value_or(0)) : 0;
}

// Makes the section an empty object when it is missing or of another type, so callers can look up
// and insert without checking.
Json& NeighboursOf(Json& record)
{
    Json& neighbours = record[NeighboursSection];
    if (!neighbours.is_object()) {
        neighbours = Json::object();
    }
    return neighbours;
}

// The answer names one uid with 1 for added or 0 for removed. The 0 exists only in the answer; in
// the record the key is erased.
Json NeighbourChange(const Json& record, const std::string& uid, int value)
{
    Json answer = Json::object();
    RecordLookups::ChangedUser(answer, record)[NeighboursSection] = Json{{uid, value}};
    return answer;
}

} // namespace

// The catalogue holds references, so the settings and items passed in must outlive this object.
NeighbourRules::NeighbourRules(Catalogue catalogue, FindRecord findRecord)
    : _catalogue(catalogue), _findRecord(std::move(findRecord))
{
}

// Null covers an empty "fid", the caller's own uid and a uid that _findRecord does not know, so
// callers need a single check.
const Json* NeighbourRules::Friend(const Json& record, const Json& request) const
{
    const std::string uid = TextField(request, "fid");
    const Json* info = ObjectField(record, "info");
    if (uid.empty() || (info != nullptr && TextField(*info, "uid") == uid)) {
        return nullptr;
    }
    return _findRecord(uid);
}

// Uids that are not text or are unknown are left out of the answer rather than failing the whole
// request.
Json NeighbourRules::Neighbours(Json& /*record*/, const Json& request) const
{
    Json answer = Json{{"users", Json::object()}};
    for (const Json& uid : ArrayField(request, NeighboursSection)) {
        const Json* other = uid.is_string() ? _findRecord(uid.get<std::string>()) : nullptr;
        if (other != nullptr) {
            answer["users"][uid.get<std::string>()] = Profile(*other);
        }
    }
    return answer;
}

Json NeighbourRules::FriendInfo(Json& record, const Json& request) const
{
    const Json* other = Friend(record, request);
    if (other == nullptr) {
        return ErrorAnswer("frndinfo: \"fid\" names no other player");
    }
    Json answer = Json{{"users", Json::object()}};
    answer["users"][TextField(request, "fid")] = *other;
    return answer;
}

int NeighbourRules::Setting(const char* key) const
{
    return static_cast<int>(IntegerField(_catalogue.Settings, key).value_or(0));
}

// The number of purchases is not stored but worked out from the slots. With a start of 5, a step
// of 2 and 9 slots, (9 - 5) / 2 = 2 purchases, so a base of 10 and an increment of 3 give 16. In
// the default rounding mode nearbyint takes halves to the even number: 10 slots give 2.5, which
// also counts as 2. A step of zero or less counts as no purchases and avoids the division.
int NeighbourRules::SlotPrice(int slots) const
{
    const int step = Setting("frnd_slot_buy_cnt");
    const int bought = step > 0 ? static_cast<int>(std::nearbyint(
                                      static_cast<float>(slots - Setting("frnd_slot_start")) / static_cast<float>(step)))
                                : 0;
    return Setting("frnd_slot_money2") + Setting("frnd_slot_incprice") * bought;
}

Json NeighbourRules::BuySlot(Json& record, const Json& /*request*/) const
{
    // Items are keyed by their id as text, so the crystals' id is looked up by code and converted.
    const std::string crystals = std::to_string(RecordLookups::ItemIdByCode(_catalogue.Items, "Money2"));
    const int slots = Slots(record);
    const int price = SlotPrice(slots);
    Json& items = record["items"];
    const std::int64_t held = items.is_object() ? IntegerField(items, crystals).value_or(0) : 0;
    if (held < price) {
        return ErrorAnswer("nghbrbuyslot: the slot costs " + std::to_string(price) + " crystals");
    }
    items[crystals] = held - price;
    // At least one slot is added, so a payment still buys something when the setting is missing.
    record["info"]["frnd_slots"] = slots + std::max(Setting("frnd_slot_buy_cnt"), 1);
    Json answer = RecordLookups::ChangedSections(record, {"items"});
    // Only the slot count goes into the player's "info" here, not the whole card.
    RecordLookups::ChangedUser(answer, record)["info"]["frnd_slots"] = record["info"]["frnd_slots"];
    return answer;
}

Json NeighbourRules::Add(Json& record, const Json& request) const
{
    const Json* other = Friend(record, request);
    if (other == nullptr) {
        return ErrorAnswer("nghbradd: \"fid\" names no other player");
    }
    const std::string uid = TextField(request, "fid");
    Json& neighbours = NeighboursOf(record);
    if (neighbours.contains(uid)) {
        return ErrorAnswer("nghbradd: already a neighbour");
    }
    // The new neighbour needs a free slot: with 3 slots, a third neighbour is accepted and a
    // fourth refused. The duplicate check comes first, so adding a present neighbour gets its own
    // error even when the slots are full.
    if (static_cast<int>(neighbours.size()) >= Slots(record)) {
        return ErrorAnswer("nghbradd: every neighbour slot is taken");
    }
    neighbours[uid] = 1;
    Json answer = NeighbourChange(record, uid, 1);
    answer["users"][uid] = Profile(*other);
    return answer;
}

Json NeighbourRules::Remove(Json& record, const Json& request) const
{
    // The other player's record is not looked up, so a neighbour can be removed even when
    // _findRecord no longer knows the uid.
    const std::string uid = TextField(request, "fid");
    Json& neighbours = NeighboursOf(record);
    if (uid.empty() || !neighbours.contains(uid)) {
        return ErrorAnswer("nghbrdel: \"fid\" is no neighbour");
    }
    neighbours.erase(uid);
    return NeighbourChange(record, uid, 0);
}

} // namespace devserver
