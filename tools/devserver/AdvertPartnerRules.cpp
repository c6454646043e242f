/*
 * Finds advert partners that offer something in the player's record, pays out or applies what they
 * offer, and withdraws the offer. The lookups return an Offer, a pair of pointers into the record
 * itself, so it must be used on that same record while its adverts stay in place. Withdraw ends
 * every successful path: it spends the offer and builds the answer from the record as it then
 * stands, so changes meant for the client come before it or are added to its answer.
 */
#include "tools/devserver/AdvertPartnerRules.h"

#include "tools/devserver/HeldItems.h"
#include "tools/devserver/RecordLookups.h"

#include <algorithm>
#include <string>

namespace devserver {

namespace {

// The banner (95, 107) and native advert (96 to 106) points report shows only.
constexpr std::int64_t FIRST_SHOW_ONLY_POINT = 95;
constexpr std::int64_t LAST_SHOW_ONLY_POINT = 107;

// Either sign is enough: "act" being "show" with any id, or an id from 95 to 107 inclusive.
// Watched then answers with an empty object and changes nothing.
bool IsShowReport(const Json& request)
{
    const auto point = IntegerField(request, "id");
    const bool showOnlyPoint = point && *point >= FIRST_SHOW_ONLY_POINT && *point <= LAST_SHOW_ONLY_POINT;
    return TextField(request, "act") == "show" || showOnlyPoint;
}

// Accepts both forms of the flag, true or a positive number, matching the two forms Withdraw
// writes back.
bool IsPartnerOffering(const Json& partner)
{
    const auto found = partner.find("available");
    return found != partner.end() && (*found == true || IntegerField(partner, "available").value_or(0) > 0);
}

// The partner of that id offers its reward items now.
bool IsOfferingPartner(const Json& partner, std::optional<std::int64_t> id)
{
    const Json* reward = partner.is_object() ? ObjectField(partner, "reward") : nullptr;
    // Two empty optionals compare equal, so a partner without an id would match an absent one;
    // OfferOf and OffersPoint turn absent ids away first.
    return IntegerField(partner, "id") == id && IsPartnerOffering(partner) && reward != nullptr
        && !ArrayField(*reward, "items").empty();
}

} // namespace

// An empty pointKey searches all points and takes the first match; otherwise just that point is
// searched.
AdvertPartnerRules::Offer AdvertPartnerRules::OfferOf(
    Json& record, std::optional<std::int64_t> id, const std::string& pointKey)
{
    auto points = record.find("adverts");
    if (!id || points == record.end() || !points->is_object()) {
        return {};
    }
    for (auto& [key, point] : points->items()) {
        if (!pointKey.empty() && key != pointKey) {
            continue;
        }
        if (!point.is_object() || !point.contains("partners") || !point["partners"].is_array()) {
            continue;
        }
        for (Json& partner : point["partners"]) {
            if (IsOfferingPartner(partner, id)) {
                return {&point, &partner};
            }
        }
    }
    return {};
}

bool AdvertPartnerRules::OffersPoint(const Json& record, std::optional<std::int64_t> partnerId, std::int64_t pointId)
{
    const Json* points = ObjectField(record, "adverts");
    const Json* point = points != nullptr ? ObjectField(*points, std::to_string(pointId)) : nullptr;
    if (point == nullptr || !partnerId) {
        return false;
    }
    const Json& partners = ArrayField(*point, "partners");
    return std::any_of(partners.begin(), partners.end(), [&](const Json& partner) { return IsOfferingPartner(partner, partnerId); });
}

// Tries the point's partners in their order: with ids 3 (withdrawn) and 5 (offering), 3 finds
// nothing and the offer of 5 is returned.
AdvertPartnerRules::Offer AdvertPartnerRules::FirstOfferOf(Json& record, const std::string& pointKey)
{
    auto points = record.find("adverts");
    if (points == record.end() || !points->is_object() || !points->contains(pointKey)) {
        return {};
    }
    Json& point = (*points)[pointKey];
    if (!point.is_object() || !point.contains("partners") || !point["partners"].is_array()) {
        return {};
    }
    for (const Json& partner : point["partners"]) {
        if (const auto id = partner.is_object() ? IntegerField(partner, "id") : std::nullopt) {
            if (const Offer offer = OfferOf(record, id, pointKey); offer.Partner != nullptr) {
                return offer;
            }
        }
    }
    return {};
}

Json AdvertPartnerRules::Watched(Json& record, const Json& request) const
{
    if (IsShowReport(request)) {
        return Json::object();
    }
    // Reward offers come first; the points with an effect are tried only when none matches,
    // because their partners may have no reward items.
    Offer offer = OfferOf(record, IntegerField(request, "id"));
    if (offer.Partner == nullptr) {
        offer = EffectOfferOf(record, IntegerField(request, "id"));
    }
    if (offer.Partner == nullptr) {
        return Json{{"ad", {{"error", "1"}}}};
    }
    const PointEffect* effect = EffectOf(record, offer);
    const Json* reward = ObjectField(*offer.Partner, "reward");
    // A copy, since Withdraw erases "reward" and the items are still needed for "drop". An effect
    // offer without a reward gives an empty list.
    const Json items = reward != nullptr ? ArrayField(*reward, "items") : Json::array();
    HeldItems::AddAll(record, items, 1);
    // "cnt" holds the views left, so a view takes one off.
    (*offer.Point)["cnt"] = std::max<std::int64_t>(IntegerField(*offer.Point, "cnt").value_or(0) - 1, 0);
    // Comes after the items and "cnt" have changed, because Withdraw copies both into the answer.
    Json answer = Withdraw(record, offer);
    // The effect runs on an answer already built, so it is handed the answer too and can add what
    // it changes in the record.
    if (effect != nullptr) {
        (*effect)(record, answer);
    }
    // Shown only, in the received-items window: the counts come with "items".
    answer["drop"] = Json::array({Json{{"action", "adprtntr"}, {"drop", items}, {"show", true}}});
    return answer;
}

// Looks only at points that have a registered effect and, unlike OfferOf, does not ask for reward
// items.
AdvertPartnerRules::Offer AdvertPartnerRules::EffectOfferOf(Json& record, std::optional<std::int64_t> partnerId) const
{
    auto points = record.find("adverts");
    if (!partnerId || points == record.end() || !points->is_object()) {
        return {};
    }
    for (const auto& [key, effect] : _pointEffects) {
        auto point = points->find(key);
        if (point == points->end() || !point->is_object() || !point->contains("partners") || !(*point)["partners"].is_array()) {
            continue;
        }
        for (Json& partner : (*point)["partners"]) {
            if (partner.is_object() && IntegerField(partner, "id") == partnerId && IsPartnerOffering(partner)) {
                return {&*point, &partner};
            }
        }
    }
    return {};
}

const AdvertPartnerRules::PointEffect* AdvertPartnerRules::EffectOf(const Json& record, const Offer& offer) const
{
    const Json* points = ObjectField(record, "adverts");
    if (points == nullptr) {
        return nullptr;
    }
    for (const auto& [key, point] : points->items()) {
        // An Offer does not carry its point's key, so the key is recovered by address; an offer
        // taken from a copy of the record would match nothing.
        if (&point == offer.Point) {
            const auto found = _pointEffects.find(key);
            return found != _pointEffects.end() ? &found->second : nullptr;
        }
    }
    return nullptr;
}

// Gives up the offer without adding its items or lowering "cnt".
Json AdvertPartnerRules::Cancel(Json& record, const Json& request) const
{
    const Offer offer = OfferOf(record, IntegerField(request, "id"));
    if (offer.Partner == nullptr) {
        return ErrorAnswer("adprtntr_cancel: no partner offers that reward");
    }
    return Withdraw(record, offer);
}

// Follows the placed object to its entity and then to the "lvls" entry for the object's level, 1
// when it has none. Any missing link gives null.
const Json* AdvertPartnerRules::BuildLevel(Json& record, std::int64_t areaId, std::int64_t objectId) const
{
    const Json* maps = ObjectField(record, "maps");
    const Json* map = maps != nullptr ? ObjectField(*maps, std::to_string(areaId)) : nullptr;
    const Json* objects = map != nullptr ? ObjectField(*map, "objects") : nullptr;
    const Json* object = objects != nullptr ? ObjectField(*objects, std::to_string(objectId)) : nullptr;
    const auto entityId = RecordLookups::RowEntity(record, static_cast<int>(areaId), static_cast<int>(objectId));
    const Json* entity = object != nullptr && entityId ? RecordLookups::EntityById(_entities, *entityId) : nullptr;
    const Json* levels = entity != nullptr ? ObjectField(*entity, "lvls") : nullptr;
    return levels != nullptr ? ObjectField(*levels, std::to_string(IntegerField(*object, "l").value_or(1))) : nullptr;
}

std::int64_t AdvertPartnerRules::EndAfterCut(std::int64_t end, const Json& level) const
{
    const std::int64_t cut = IntegerField(level, "advert_time").value_or(0);
    const std::int64_t cutEnd = end - cut;
    // With an end of 1000 and a cut of 300, a clock at 500 gives 700, while a clock at 800 gives
    // 1, as 700 has passed. No cut or no clock also gives 1, which stays above the zero that
    // SpeedUpBuild reads as not under construction.
    return cut > 0 && _clock && cutEnd > _clock() ? cutEnd : 1;
}


Json AdvertPartnerRules::SpeedUpBuild(Json& record, const Json& request) const
{
    const auto areaId = IntegerField(request, "areaid");
    const auto objectId = IntegerField(request, "id");
    const Json* level = areaId && objectId ? BuildLevel(record, *areaId, *objectId) : nullptr;
    const auto point = level != nullptr ? IntegerField(*level, "advert_id") : std::nullopt;
    if (!point || *point <= 0) {
        return ErrorAnswer("objbuild_speedup names no building with an advert speed-up");
    }
    // BuildLevel has already found this object, so the indexing creates nothing.
    Json& object = record["maps"][std::to_string(*areaId)]["objects"][std::to_string(*objectId)];
    if (IntegerField(object, "t").value_or(0) <= 0) {
        return ErrorAnswer("objbuild_speedup: the building is not under construction");
    }
    // Limited to the point the level names, so the same partner's offer at another point does not
    // count.
    const Offer offer = OfferOf(record, IntegerField(request, "adp_id"), std::to_string(*point));
    if (offer.Partner == nullptr) {
        return ErrorAnswer("objbuild_speedup: \"adp_id\" names no partner offering the point");
    }
    object["t"] = EndAfterCut(IntegerField(object, "t").value_or(0), *level);
    const Json built = object;
    Json answer = Withdraw(record, offer);
    // Withdraw's answer holds a single user; the loop reaches it without working out the uid again
    // and adds only the changed building.
    for (auto& [uid, user] : answer["users"].items()) {
        user["maps"][std::to_string(*areaId)]["objects"][std::to_string(*objectId)] = built;
    }
    return answer;
}

bool AdvertPartnerRules::UseWatchedAdvert(Json& record, const Json& request, std::int64_t pointId)
{
    return UseWatchedAdvertReward(record, request, pointId).has_value();
}

// With "adp_id" only that partner will do; without it the first one offering at the point is used.
// The items are returned and not added to the record, which is left to the caller.
std::optional<Json> AdvertPartnerRules::UseWatchedAdvertReward(Json& record, const Json& request, std::int64_t pointId)
{
    const Offer offer = request.contains("adp_id") ? OfferOf(record, IntegerField(request, "adp_id"), std::to_string(pointId))
                                                   : FirstOfferOf(record, std::to_string(pointId));
    if (offer.Partner == nullptr) {
        return std::nullopt;
    }
    // Copied out before Withdraw erases the reward.
    Json items = (*offer.Partner)["reward"]["items"];
    Withdraw(record, offer);
    return items;
}

// Clearing the flag and the reward stops the partner from matching again. The answer carries
// "items" whole but, of the adverts, only the point that was used.
Json AdvertPartnerRules::Withdraw(Json& record, const Offer& offer)
{
    // The client reads a flag; a record written with numbers keeps them.
    Json& available = (*offer.Partner)["available"];
    available = available.is_boolean() ? Json(false) : Json(0);
    offer.Partner->erase("reward");
    Json points = Json::object();
    for (const auto& [key, point] : record["adverts"].items()) {
        if (&point == offer.Point) {
            points[key] = point;
        }
    }
    const std::string uid = TextField(record.value("info", Json::object()), "uid");
    Json users = Json::object();
    users[uid] = Json{{"info", {{"uid", uid}}}, {"items", record.value("items", Json::object())}, {"adverts", points}};
    return Json{{"users", std::move(users)}};
}

} // namespace devserver
