/*
 * Finds the player's offer a request names, checks that its reward is due, marks the claim on the
 * offer and then adds the reward to the record. Credit is the other half: a payment sets the
 * "Bought" or "s" flag that a later Claim needs. Both sides share only the offer entries under the
 * record's "action", so the order is payment first, claim after.
 */
#include "tools/devserver/PurchaseRewardRules.h"

#include "tools/devserver/HeldItems.h"
#include "tools/devserver/RecordLookups.h"

#include <string>

namespace devserver {

namespace {

constexpr const char* MonthType = "mo";
constexpr const char* BonusType = "bpb";

// The pointer leads into the record, so the claim methods change the stored offer through it. Null
// covers both no offer found and an offer of another type.
Json* RewardOffer(Json& record, const Json& request)
{
    Json* offer = RecordLookups::OfferOfRequest(record, request);
    if (offer == nullptr) {
        return nullptr;
    }
    const std::string type = TextField(*offer, "type");
    return type == MonthType || type == BonusType ? offer : nullptr;
}

// Gives the offer's "rits"; the answer shows them, counted in "items" already.
Json GiveRewards(Json& record, const Json& offer)
{
    const Json& reward = ArrayField(offer, "rits");
    HeldItems::AddAll(record, reward, 1);
    // Built after the claim has changed the offer, so the "action" section carries its new state.
    Json answer = RecordLookups::ChangedSections(record, {"items", "action"});
    answer["drop"] = Json::array({Json{{"action", "actionrwrs"}, {"drop", reward}, {"show", true}}});
    return answer;
}

} // namespace

bool PurchaseRewardRules::Serves(Json& record, const Json& request) { return RewardOffer(record, request) != nullptr; }

Json PurchaseRewardRules::Claim(Json& record, const Json& request) const
{
    Json* offer = RewardOffer(record, request);
    if (offer == nullptr) {
        return ErrorAnswer("actionrwrs names no purchase reward offer");
    }
    return TextField(*offer, "type") == MonthType ? ClaimMonth(record, *offer) : ClaimBonus(record, *offer);
}

Json PurchaseRewardRules::ClaimMonth(Json& record, Json& offer) const
{
    const std::int64_t now = _clock();
    const std::int64_t rewardTime = IntegerField(offer, "rtm").value_or(0);
    if (!BoolField(offer, "Bought")) {
        return ErrorAnswer("actionrwrs: the month offer is not bought");
    }
    // A missing "tm" counts as 0 and is refused as ended. The reward time itself is not yet due;
    // one second later is.
    if (rewardTime >= now || now >= IntegerField(offer, "tm").value_or(0)) {
        return ErrorAnswer("actionrwrs: no month offer reward is due");
    }
    // Steps from the old reward time, not from now, so missed days stay claimable one by one. With
    // "rtm" 1000 and now 200000, claims move it to 87400, 173800 and 260200, and the fourth is
    // refused.
    offer["rtm"] = rewardTime + REWARD_PERIOD;
    return GiveRewards(record, offer);
}

Json PurchaseRewardRules::ClaimBonus(Json& record, Json& offer) const
{
    if (!BoolField(offer, "s")) {
        return ErrorAnswer("actionrwrs: the bank pack bonus is not earned");
    }
    if (BoolField(offer, "taken")) {
        return ErrorAnswer("actionrwrs: the bank pack bonus was taken already");
    }
    offer["s"] = false;
    offer["taken"] = true;
    return GiveRewards(record, offer);
}

void PurchaseRewardRules::Credit(Json& record, std::int64_t position, Json& answer) const
{
    if (!record.contains("action") || !record["action"].is_object()) {
        return;
    }
    const std::int64_t now = _clock();
    for (auto& [key, offer] : record["action"].items()) {
        if (!offer.is_object()) {
            continue;
        }
        const std::string type = TextField(offer, "type");
        const bool running = IntegerField(offer, "tm").value_or(0) > now;
        // The "Bought" test keeps a repeated payment from resetting "rtm".
        if (type == MonthType && IntegerField(offer, "pos") == position && !BoolField(offer, "Bought")) {
            offer["Bought"] = true;
            offer["rtm"] = now;
        } else if (type == BonusType && running && !BoolField(offer, "taken")) {
            offer["s"] = true;
        } else {
            continue;
        }
        // Reached only by offers one of the branches above has set; the others leave through
        // continue.
        RecordLookups::ChangedUser(answer, record)["action"][key] = offer;
    }
}

} // namespace devserver
