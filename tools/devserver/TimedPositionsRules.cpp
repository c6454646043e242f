/*
 * Sells and renews the time-limited offers kept in a player's record. One lookup accepts the offer
 * by its type, and a purchase then picks a variant in it by position and priority. A purchase
 * makes all its checks before it touches the record, then moves price, reward and purchase limit
 * together. A refresh works on the same offers but moves only times and limits, not goods.
 */
#include "tools/devserver/TimedPositionsRules.h"

#include "tools/devserver/HeldItems.h"
#include "tools/devserver/RecordLookups.h"

#include <array>
#include <string>
#include <string_view>

namespace devserver {

namespace {

// An offer whose type is not listed here is treated as no offer at all by purchase, refresh and
// Serves alike.
constexpr std::array<std::string_view, 7> TIMED_POSITIONS_TYPES = {
    "animal_food", "submarine_fuel", "se", "sm1", "sm2", "pack", "st_pack"};
// The kind whose whole offer renews once its own time is out.
constexpr std::string_view RENEWED_PACK_TYPE = "pack";

// Callers write through the returned pointer, so it must not become a copy: the lowered
// "buy_limit" and the new times would be lost.
Json* TimedPositionsOffer(Json& record, const Json& request)
{
    Json* offer = RecordLookups::OfferOfRequest(record, request);
    if (offer == nullptr) {
        return nullptr;
    }
    const std::string type = TextField(*offer, "type");
    for (std::string_view timed : TIMED_POSITIONS_TYPES) {
        if (type == timed) {
            return offer;
        }
    }
    return nullptr;
}

Json* TimedVariant(Json& offer, const Json& request)
{
    const auto data = offer.find("data");
    if (data == offer.end() || !data->is_object()) {
        return nullptr;
    }
    // Position ids are object keys, so the number becomes text: "show_pos" 2 with "prio" 0 means
    // data["2"][0]. A missing "prio" becomes -1, which the check below refuses before it can be
    // used as an index.
    const auto position = data->find(std::to_string(IntegerField(request, "show_pos").value_or(-1)));
    const std::int64_t priority = IntegerField(request, "prio").value_or(-1);
    if (position == data->end() || !position->is_array() || priority < 0
        || priority >= static_cast<std::int64_t>(position->size())) {
        return nullptr;
    }
    Json& variant = (*position)[static_cast<std::size_t>(priority)];
    return variant.is_object() ? &variant : nullptr;
}

// "price" and "price_array" as one list.
Json TimedPrice(const Json& variant)
{
    Json price = Json::array();
    if (const Json* single = ObjectField(variant, "price")) {
        price.push_back(*single);
    }
    for (const Json& entry : ArrayField(variant, "price_array")) {
        price.push_back(entry);
    }
    return price;
}

// "item" followed by "items".
Json TimedReward(const Json& variant)
{
    Json reward = Json::array();
    if (const Json* single = ObjectField(variant, "item")) {
        reward.push_back(*single);
    }
    for (const Json& entry : ArrayField(variant, "items")) {
        reward.push_back(entry);
    }
    return reward;
}

// The end second itself counts as expired: with "time" 1000 a variant still sells at 999 but not
// at 1000. Without "time" it does not expire.
bool TimedExpired(const Json& variant, std::int64_t now)
{
    const auto end = IntegerField(variant, "time");
    return end && *end <= now;
}

// A new set of packs: every variant on sale up to its "max_limit" again.
void RestockVariants(Json& data)
{
    for (auto& [id, variants] : data.items()) {
        if (!variants.is_array()) {
            continue;
        }
        for (Json& variant : variants) {
            // A variant without "max_limit" keeps the "buy_limit" it has; one with "max_limit" 3
            // and "buy_limit" 0 goes back to 3.
            if (const auto limit = variant.is_object() ? IntegerField(variant, "max_limit") : std::nullopt) {
                variant["buy_limit"] = *limit;
            }
        }
    }
}

} // namespace

bool TimedPositionsRules::Serves(Json& record, const Json& request)
{
    return TimedPositionsOffer(record, request) != nullptr;
}

Json TimedPositionsRules::BuyPosition(Json& record, const Json& request) const
{
    Json* offer = TimedPositionsOffer(record, request);
    const std::int64_t now = _clock();
    // A missing "tm" reads as 0 and so as an offer that has ended.
    if (offer == nullptr || IntegerField(*offer, "tm").value_or(0) <= now) {
        return ErrorAnswer("actionrwrs names no running timed positions offer");
    }
    Json* variant = TimedVariant(*offer, request);
    if (variant == nullptr) {
        return ErrorAnswer("actionrwrs names no such position and priority");
    }
    // No "buy_limit" means no cap on purchases, so it is neither tested nor lowered.
    const auto limit = IntegerField(*variant, "buy_limit");
    if ((limit && *limit < 1) || TimedExpired(*variant, now)) {
        return ErrorAnswer("actionrwrs names a sold-out or expired variant");
    }
    if (variant->contains("pos")) {
        return ErrorAnswer("actionrwrs names a variant sold for real money");
    }
    if (variant->contains("ad_point") && IntegerField(request, "adp_id").value_or(0) < 1) {
        return ErrorAnswer("actionrwrs names an advert variant without the advert");
    }
    const Json price = TimedPrice(*variant);
    if (!HeldItems::HoldsAll(record, price)) {
        return ErrorAnswer("actionrwrs cannot pay for the variant");
    }
    // The last refusal is above this line, so no refused request has taken goods or lowered the
    // limit.
    const Json reward = TimedReward(*variant);
    HeldItems::AddAll(record, price, -1);
    HeldItems::AddAll(record, reward, 1);
    if (limit) {
        (*variant)["buy_limit"] = *limit - 1;
    }
    // "action" is sent too because the lowered limit lives in the offer.
    Json answer = RecordLookups::ChangedSections(record, {"items", "action"});
    // Counted in "items" already: the drop is only shown.
    answer["drop"] = Json::array({Json{{"action", "actionrwrs"}, {"drop", reward}, {"show", true}}});
    return answer;
}

Json TimedPositionsRules::Refresh(Json& record, const Json& request) const
{
    Json* offer = TimedPositionsOffer(record, request);
    if (offer == nullptr) {
        return ErrorAnswer("actionrefresh names no timed positions offer");
    }
    const std::int64_t now = _clock();
    const auto data = offer->find("data");
    if (data != offer->end() && data->is_object()) {
        for (auto& [id, variants] : data->items()) {
            if (!variants.is_array()) {
                continue;
            }
            for (Json& variant : variants) {
                // Only ended variants get a new end, counted from now and not from the old one, so
                // repeated refreshes cannot pile up time.
                if (variant.is_object() && TimedExpired(variant, now)) {
                    variant["time"] = now + REFRESHED_SECONDS;
                }
            }
        }
    }
    // The offer's own "tm" moves only for this kind, and while it still runs the limits stay as
    // they are, so an early refresh restores no purchases.
    if (TextField(*offer, "type") == RENEWED_PACK_TYPE && IntegerField(*offer, "tm").value_or(0) <= now) {
        (*offer)["tm"] = now + REFRESHED_SECONDS;
        if (data != offer->end() && data->is_object()) {
            RestockVariants(*data);
        }
    }
    return RecordLookups::ChangedSections(record, {"action"});
}

} // namespace devserver
