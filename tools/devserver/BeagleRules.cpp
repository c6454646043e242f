/*
 * Carries out two kinds of beagle commands on a player record: the offer commands, which work on a
 * "beagle" entry of "action", and the island reward, which works on the beagle of one map. An
 * offer goes from unbought through MarkBought to a chest in "xy", and taking the chest empties
 * "xy" again. Both kinds of chest pass through OpenChest, which also takes the opening price, so
 * it has to be the last check before the reward is given.
 */
#include "tools/devserver/BeagleRules.h"

#include "tools/devserver/HeldItems.h"
#include "tools/devserver/RecordLookups.h"

#include <string>
#include <utility>

namespace devserver {

namespace {

// The island's beagle record; null when the player has none there.
Json* IslandBeagle(Json& record, const std::string& areaKey)
{
    // The keys are tested with contains first, because the [] operator of a non-const Json adds a
    // missing key as null, and a lookup must not change the record.
    if (!record.contains("maps") || !record["maps"].is_object() || !record["maps"].contains(areaKey)) {
        return nullptr;
    }
    Json& map = record["maps"][areaKey];
    return map.is_object() && map.contains("beagle") && map["beagle"].is_object() ? &map["beagle"] : nullptr;
}

// The farm beagle offer that the request's "aid" names; null for another offer.
template <class Record>
Record* FarmBeagleOffer(Record& record, const Json& request)
{
    // The record is const for IsOfferCommand and writable for the commands, and the offer pointer
    // follows it, so the commands can change the offer in place.
    Record* offer = RecordLookups::OfferOfRequest(record, request);
    return offer != nullptr && TextField(*offer, "type") == "beagle" ? offer : nullptr;
}

} // namespace

bool BeagleRules::IsOfferCommand(const Json& record, const Json& request)
{
    return FarmBeagleOffer(record, request) != nullptr;
}

Json BeagleRules::OfferPrize(Json& record, const Json& request) const
{
    Json* offer = FarmBeagleOffer(record, request);
    if (offer == nullptr) {
        return ErrorAnswer("actionrwrs names no beagle offer of the player");
    }
    return IntegerField(request, "buy").value_or(0) == 1 ? BuyOffer(record, *offer) : TakeOfferChest(record, *offer, request);
}

Json BeagleRules::BuyOffer(Json& record, Json& offer) const
{
    if (IntegerField(offer, "s").value_or(0) > 0) {
        return ErrorAnswer("actionrwrs: the beagle is bought already");
    }
    // An offer is over as soon as the clock reaches "tm"; a missing "tm" counts as 0 and is over
    // too.
    if (IntegerField(offer, "tm").value_or(0) <= _clock() || ArrayField(offer, "pet_xy").size() != 2) {
        return ErrorAnswer("actionrwrs: the beagle offer is over");
    }
    Json price = Json::array();
    if (offer.contains("price") && offer["price"].is_object()) {
        price.push_back(offer["price"]);
    }
    if (!HeldItems::HoldsAll(record, price)) {
        return ErrorAnswer("actionrwrs lacks the beagle's price");
    }
    HeldItems::AddAll(record, price, -1);
    MarkBought(offer, _clock());
    return RecordLookups::ChangedSections(record, {"items", "action"});
}

// Shared by the paid and the free purchase. The positive "s" blocks a second purchase, and the
// non-empty "xy" is what TakeOfferChest looks for. With `now` 1000, "open_time" becomes 1000 +
// 14400 = 15400.
void BeagleRules::MarkBought(Json& offer, std::int64_t now)
{
    offer["s"] = 1;
    offer["xy"] = Json::array({0, 0});
    offer["open_time"] = now + CHEST_OPEN_SECONDS;
}

Json BeagleRules::TakeFreeBeagle(Json& record, const Json& request) const
{
    Json* offer = FarmBeagleOffer(record, request);
    if (offer == nullptr) {
        return ErrorAnswer("beagle_free names no beagle offer of the player");
    }
    if (!BoolField(*offer, "free") || IntegerField(*offer, "s").value_or(0) > 0) {
        return ErrorAnswer("beagle_free: the beagle is not free or bought already");
    }
    MarkBought(*offer, _clock());
    return RecordLookups::ChangedSections(record, {"action"});
}

Json BeagleRules::TakeOfferChest(Json& record, Json& offer, const Json& request) const
{
    if (IntegerField(offer, "s").value_or(0) <= 0 || ArrayField(offer, "xy").empty()) {
        return ErrorAnswer("actionrwrs names a beagle without a chest");
    }
    // On success the opening price is already taken, so nothing after this call may refuse.
    if (auto refused = OpenChest(record, offer, request, "actionrwrs")) {
        return ErrorAnswer(*refused);
    }
    const Json reward = ArrayField(offer, "rits2");
    const Json entities = ArrayField(offer, "rentity");
    HeldItems::AddAll(record, reward, 1);
    HeldItems::StoreEntities(record, entities);
    // The emptied cell makes a repeated request fail the check at the top, so the reward is paid
    // once. "s" stays set, so the beagle cannot be bought again.
    offer["xy"] = Json::array();
    Json answer = RecordLookups::ChangedSections(record, {"items", "action", "store"});
    if (!reward.empty() || !entities.empty()) {
        answer["drop"] = Json::array({{{"action", "actionrwrs"}, {"show", true}, {"drop", reward}, {"entity", entities}}});
    }
    return answer;
}

// Tries a single way, in the order price, advert, time, and an empty result means the chest is
// open. The ways do not fall back on each other: a request with "adp_id" 7 for a chest with
// "open_adp_id" 5 is refused even when "open_time" has passed.
std::optional<std::string> BeagleRules::OpenChest(Json& record, const Json& chest, const Json& request, const char* command) const
{
    const std::string name(command);
    const auto advertId = IntegerField(request, "adp_id");
    Json price = Json::array();
    if (BoolField(request, "open_it")) {
        if (!chest.contains("open_it") || !chest["open_it"].is_object()) {
            return name + ": the chest has no opening price";
        }
        price.push_back(chest["open_it"]);
        if (!HeldItems::HoldsAll(record, price)) {
            return name + " lacks the chest's opening price";
        }
    } else if (advertId) {
        if (IntegerField(chest, "open_adp_id") != advertId) {
            return name + " names another advert point";
        }
    } else if (IntegerField(chest, "open_time").value_or(0) > _clock()) {
        return name + ": the chest is still closed";
    }
    // The list is still empty when an advert or the time opened the chest, so only the "open_it"
    // way costs something.
    HeldItems::AddAll(record, price, -1);
    return std::nullopt;
}

Json BeagleRules::TakeReward(Json& record, const Json& request) const
{
    const auto areaId = IntegerField(request, "id");
    if (!areaId || *areaId <= 0 || *areaId > INT32_MAX) {
        return ErrorAnswer("story_beagle needs the island's positive \"id\"");
    }
    const std::string areaKey = std::to_string(*areaId);
    Json* beagle = IslandBeagle(record, areaKey);
    if (beagle == nullptr || ArrayField(*beagle, "xy").empty()) {
        return ErrorAnswer("story_beagle names an island without a chest");
    }
    if (auto refused = OpenChest(record, *beagle, request, "story_beagle")) {
        return ErrorAnswer(*refused);
    }
    const Json reward = ArrayField(*beagle, "rits");
    HeldItems::AddAll(record, reward, 1);
    (*beagle)["xy"] = Json::array();

    const std::string uid = TextField(record.value("info", Json::object()), "uid");
    // Built after the price and the reward are booked, so "items" holds the final counts. Of the
    // maps, only this island's emptied "xy" is sent.
    Json user = {{"info", {{"uid", uid}}}, {"items", record.value("items", Json::object())}};
    user["maps"][areaKey]["beagle"] = {{"xy", Json::array()}};
    Json users = Json::object();
    users[uid] = std::move(user);
    Json answer{{"users", std::move(users)}};
    if (!reward.empty()) {
        answer["drop"] = Json::array({{{"action", "story_beagle"}, {"show", true}, {"drop", reward}}});
    }
    return answer;
}

} // namespace devserver
