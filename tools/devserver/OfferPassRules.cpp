/*
 * Moves a player along an offer pass, either by a free step (TakeStep) or by a step sold as a bank
 * position (Credit). Both paths look only at the step FirstStep finds and hand it to Take, which
 * gives the prizes, removes the step and tops up the track. TakeStep answers with whole record
 * sections, while Credit adds to an answer that the payment has already begun.
 */
#include "tools/devserver/OfferPassRules.h"

#include "tools/devserver/HeldItems.h"
#include "tools/devserver/RecordLookups.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <string>

namespace devserver {

namespace {

constexpr const char* OfferPassType = "op";

// The pointer leads into the record, so changes made through it are changes to the player's offer.
// Null stands for both a missing offer and an offer of another type.
Json* PassOffer(Json& record, const Json& request)
{
    Json* offer = RecordLookups::OfferOfRequest(record, request);
    return offer != nullptr && TextField(*offer, "type") == OfferPassType ? offer : nullptr;
}

// The id of the first open step: the smallest numeric key of "data".
std::optional<std::int64_t> FirstStep(const Json& offer)
{
    const Json* steps = ObjectField(offer, "data");
    std::optional<std::int64_t> first;
    if (steps == nullptr) {
        return first;
    }
    for (const auto& [key, step] : steps->items()) {
        try {
            const std::int64_t id = std::stoll(key);
            // Ids are compared as numbers, since as text "10" would come before "9".
            if (!first || id < *first) {
                first = id;
            }
        } catch (const std::exception&) {
            // A key that is not a number is no step.
        }
    }
    return first;
}

} // namespace

bool OfferPassRules::Serves(Json& record, const Json& request) { return PassOffer(record, request) != nullptr; }

Json OfferPassRules::TakeStep(Json& record, const Json& request) const
{
    Json* offer = PassOffer(record, request);
    if (offer == nullptr) {
        return ErrorAnswer("actionrwrs names no offer pass");
    }
    const std::optional<std::int64_t> asked = IntegerField(request, "p");
    const std::optional<std::int64_t> first = FirstStep(*offer);
    // A request without "p" and a pass without any numbered step are refused here too.
    if (!asked || !first || *asked != *first) {
        return ErrorAnswer("actionrwrs: the offer pass step is not the first open one");
    }
    const std::string stepId = std::to_string(*first);
    // A step without "pos" counts as free.
    if (IntegerField((*offer)["data"][stepId], "pos").value_or(0) > 0) {
        return ErrorAnswer("actionrwrs: a paid offer pass step is bought through the bank");
    }
    Take(record, *offer, stepId);
    return RecordLookups::ChangedSections(record, {"items", "action"});
}

void OfferPassRules::Credit(Json& record, std::int64_t position, Json& answer) const
{
    // A free step's missing "pos" reads as 0 below, so a position of 0 must not get as far as the
    // comparison.
    if (position <= 0 || !record.contains("action") || !record["action"].is_object()) {
        return;
    }
    for (auto& [key, offer] : record["action"].items()) {
        if (!offer.is_object() || TextField(offer, "type") != OfferPassType) {
            continue;
        }
        const std::optional<std::int64_t> first = FirstStep(offer);
        if (!first || IntegerField(offer["data"][std::to_string(*first)], "pos").value_or(0) != position) {
            continue;
        }
        // Copied before Take, which erases the step from "data"; the answer still needs its prizes
        // afterwards.
        const Json step = offer["data"][std::to_string(*first)];
        Take(record, offer, std::to_string(*first));
        Json& user = RecordLookups::ChangedUser(answer, record);
        user["action"][key] = offer;
        AddToPayment(step, answer);
        if (!ArrayField(step, "entities").empty()) {
            user["store"] = record["store"];
        }
        // One purchase takes one step of one pass, even if another pass sells the same position.
        return;
    }
}

// The step's prizes are the payment's: the client adds them to its counts and
// confirms the purchase with their reward window.
void OfferPassRules::AddToPayment(const Json& step, Json& answer)
{
    // Items already in the payment are kept and the step's rewards are added after them.
    Json& items = answer["payment"];
    if (!items.is_array()) {
        items = Json::array();
    }
    for (const Json& item : ArrayField(step, "reward")) {
        items.push_back(item);
    }
    for (const Json& entity : ArrayField(step, "entities")) {
        // "ent_id" goes before "id"; an entity with neither gets 0 and is skipped.
        const std::int64_t id = IntegerField(entity, "ent_id").value_or(IntegerField(entity, "id").value_or(0));
        if (id > 0) {
            // Reached only for a valid entity, so a step without any does not add
            // "payment_entities".
            Json& counts = answer["payment_entities"];
            const std::string key = std::to_string(id);
            // Counts of the same entity add up: one entry with "cnt" 2 and one without "cnt" make
            // 3.
            counts[key] = IntegerField(counts, key).value_or(0) + IntegerField(entity, "cnt").value_or(1);
        }
    }
}

void OfferPassRules::Take(Json& record, Json& offer, const std::string& stepId)
{
    Json& steps = offer["data"];
    // A copy, because the prizes and the new steps are still made from it after the erase.
    const Json taken = steps[stepId];
    HeldItems::AddAll(record, ArrayField(taken, "reward"), 1);
    HeldItems::StoreEntities(record, ArrayField(taken, "entities"));
    steps.erase(stepId);
    // Starting from the taken id keeps new ids rising even when no step is left: taking the only
    // step 4 opens 5 to 10.
    std::int64_t last = std::stoll(stepId);
    for (const auto& [key, step] : steps.items()) {
        try {
            last = std::max<std::int64_t>(last, std::stoll(key));
        } catch (const std::exception&) {
        }
    }
    // With steps 4 to 9, taking 4 leaves five and adds "10". A track that still has six or more
    // steps gets none.
    while (static_cast<int>(steps.size()) < MIN_OPEN_STEPS) {
        steps[std::to_string(++last)] = taken;
    }
}

} // namespace devserver
