/*
 * Serves the step and prize commands of two offer types that share one lookup by the request's
 * "aid". TakePrize splits them: a "bb" offer is closed or claimed against payment, while a "bb2"
 * offer hands over its prize without one. A "bb" offer is ended by setting "tm" to the current
 * time, a "bb2" prize is used up by removing "rits", and these marks keep a repeated claim from
 * paying again.
 */
#include "tools/devserver/BomberOfferRules.h"

#include "tools/devserver/HeldItems.h"
#include "tools/devserver/MapRules.h"
#include "tools/devserver/RecordLookups.h"

#include <string>

namespace devserver {

namespace {

constexpr const char* BomberType = "bb";
constexpr const char* WalkerType = "bb2";

Json* BomberOfferById(Json& record, const Json& request)
{
    Json* offer = RecordLookups::OfferOfRequest(record, request);
    if (offer == nullptr) {
        return nullptr;
    }
    const std::string type = TextField(*offer, "type");
    return type == BomberType || type == WalkerType ? offer : nullptr;
}

// The clearing's answer counts the prize in "items" and shows its drop.
Json ClearingDropAnswer(const Json& record, const Json& prize)
{
    Json answer = RecordLookups::ChangedSections(record, {"items", "action"});
    answer["drop"] = Json::array({Json{{"action", "actionrwrs"}, {"drop", prize}, {"show", true}}});
    return answer;
}

// The client adds every drop of the walker's prize to its counts itself, so
// the answer leaves "items" out: counts sent with it would be counted twice.
Json WalkerDropAnswer(const Json& record, const Json& prize)
{
    Json answer = RecordLookups::ChangedSections(record, {"action"});
    answer["drop"] = Json::array({Json{{"action", "actionrwrs"}, {"drop", prize}, {"add", true}}});
    return answer;
}

} // namespace

bool BomberOfferRules::Serves(Json& record, const Json& request) { return BomberOfferById(record, request) != nullptr; }

// Steps are counted without an upper limit here; a missing "stp" counts as 0, so the first step
// stores 1.
Json BomberOfferRules::Step(Json& record, const Json& request) const
{
    Json* offer = BomberOfferById(record, request);
    if (offer == nullptr) {
        return ErrorAnswer("actionstep names no bomber offer of the player");
    }
    (*offer)["stp"] = IntegerField(*offer, "stp").value_or(0) + 1;
    return RecordLookups::ChangedSections(record, {"action"});
}

Json BomberOfferRules::TakePrize(Json& record, const Json& request) const
{
    Json* offer = BomberOfferById(record, request);
    if (offer == nullptr) {
        return ErrorAnswer("actionrwrs names no bomber offer of the player");
    }
    // Tested before "close", so that field has no effect on a "bb2" offer.
    if (TextField(*offer, "type") == WalkerType) {
        return TakeWalkerPrize(record, *offer);
    }
    // Closing takes no payment and drops nothing. With "tm" equal to the clock, ClaimClearing
    // already treats the offer as over.
    if (IntegerField(request, "close").value_or(0) > 0) {
        (*offer)["tm"] = _clock();
        return RecordLookups::ChangedSections(record, {"action"});
    }
    return ClaimClearing(record, request, *offer);
}

// Checks the time and the means of payment first, then pays, clears the objects, gives the prize
// and ends the offer. Nothing may refuse once the payment is taken.
Json BomberOfferRules::ClaimClearing(Json& record, const Json& request, Json& offer) const
{
    if (IntegerField(offer, "tm").value_or(0) <= _clock()) {
        return ErrorAnswer("actionrwrs names a bomber offer that is over");
    }
    const auto ticket = IntegerField(offer, "ticket");
    // The ticket counts only if the request asks for it, the offer names a ticket item and the
    // player holds one. Otherwise the claim falls back to the price: "ticket" 1 with no ticket
    // held pays "its".
    const bool byTicket = IntegerField(request, "ticket").value_or(0) == 1 && ticket && HeldItems::Count(record, *ticket) > 0;
    const Json price = offer.contains("its") && offer["its"].is_object() ? Json::array({offer["its"]}) : Json::array();
    if (!byTicket && !HeldItems::HoldsAll(record, price)) {
        return ErrorAnswer("actionrwrs cannot pay for the clearing");
    }
    if (byTicket) {
        HeldItems::Add(record, *ticket, -1);
    } else {
        HeldItems::AddAll(record, price, -1);
    }
    if (offer.contains("objs") && offer["objs"].is_array()) {
        // In these pairs "id" is the area and "cnt" is the object's id, not a count. A pair that
        // lacks either is skipped, and the claim goes on.
        for (const Json& pair : offer["objs"]) {
            const auto areaId = IntegerField(pair, "id");
            const auto objectId = IntegerField(pair, "cnt");
            if (areaId && objectId) {
                MapRules::EraseObject(record, static_cast<int>(*areaId), static_cast<int>(*objectId));
            }
        }
    }
    const Json prize = offer.contains("rm_its") && offer["rm_its"].is_array() ? offer["rm_its"] : Json::array();
    HeldItems::AddAll(record, prize, 1);
    // Ends the offer, so a second claim fails the time check at the top and is not charged.
    offer["tm"] = _clock();
    return ClearingDropAnswer(record, prize);
}

Json BomberOfferRules::TakeWalkerPrize(Json& record, Json& offer) const
{
    // The client claims once more when it disposes of an ended offer: nothing is left to drop.
    if (!offer.contains("rits") || !offer["rits"].is_array()) {
        return RecordLookups::ChangedSections(record, {"action"});
    }
    // Copied because the next line removes the list from the offer, while the prize is still
    // needed for the counts and the answer.
    const Json prize = offer["rits"];
    offer.erase("rits");
    HeldItems::AddAll(record, prize, 1);
    return WalkerDropAnswer(record, prize);
}

} // namespace devserver
