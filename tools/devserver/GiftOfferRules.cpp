/*
 * Pays one-time reward offers from the player's record. Serves and TakePrize share one lookup, so
 * they agree on which offers belong here, and TakePrize then branches on the offer type. Both
 * branches make all their checks before changing the record, and both mark the offer so that it
 * cannot pay twice: a gift by its end time, a task by a flag.
 */
#include "tools/devserver/GiftOfferRules.h"

#include "tools/devserver/HeldItems.h"
#include "tools/devserver/RecordLookups.h"

#include <string>

namespace devserver {

namespace {

Json* GiftOfferById(Json& record, const Json& request)
{
    Json* offer = RecordLookups::OfferOfRequest(record, request);
    if (offer == nullptr) {
        return nullptr;
    }
    const std::string type = TextField(*offer, "type");
    // An offer of another type counts as not found, which leaves it to other rules.
    return type == "r" || type == "rt" || type == "prod" ? offer : nullptr;
}

// A drop the client adds to the player's items, or one it only shows.
Json GiftDrop(const Json& items, bool add)
{
    Json drop{{"action", "actionrwrs"}, {"drop", items}};
    // The drop carries one of the two flags: "add" when the answer has no item totals, "show" when
    // it has them and adding would count the items twice.
    drop[add ? "add" : "show"] = true;
    return Json::array({std::move(drop)});
}

} // namespace

bool GiftOfferRules::Serves(Json& record, const Json& request) { return GiftOfferById(record, request) != nullptr; }

Json GiftOfferRules::TakePrize(Json& record, const Json& request) const
{
    Json* offer = GiftOfferById(record, request);
    if (offer == nullptr) {
        return ErrorAnswer("actionrwrs names no reward offer of the player");
    }
    const std::string type = TextField(*offer, "type");
    return type == "prod" ? TakeTaskReward(record, *offer) : TakeGift(record, *offer);
}

Json GiftOfferRules::TakeGift(Json& record, Json& offer) const
{
    // The end time doubles as the taken mark. With the clock at 1000 an offer with "tm" 1500 pays
    // and gets "tm" 1000; a second call at 1000 or later finds 1000 <= 1000 and is refused.
    if (IntegerField(offer, "tm").value_or(0) <= _clock()) {
        return ErrorAnswer("actionrwrs: the reward offer is over or taken");
    }
    const Json reward = ArrayField(offer, "rits");
    HeldItems::AddAll(record, reward, 1);
    offer["tm"] = _clock();
    // The totals stay out of the answer: the client adds the drop itself.
    Json answer = RecordLookups::ChangedSections(record, {"action"});
    answer["drop"] = GiftDrop(reward, true);
    return answer;
}

Json GiftOfferRules::TakeTaskReward(Json& record, Json& offer) const
{
    const Json* target = ObjectField(offer, "its");
    // A task without a target object needs 0, so it can be claimed at once.
    const std::int64_t needed = target != nullptr ? IntegerField(*target, "cnt").value_or(0) : 0;
    if (IntegerField(offer, "prg").value_or(0) < needed) {
        return ErrorAnswer("actionrwrs: the production task is not done");
    }
    if (BoolField(offer, "rwrd")) {
        return ErrorAnswer("actionrwrs: the production task's reward is taken");
    }
    const Json reward = ArrayField(offer, "rits");
    HeldItems::AddAll(record, reward, 1);
    Json entities = Json::array();
    // Without an "eid" the list stays empty, the store is not touched and the answer carries an
    // empty "entity" list.
    if (const auto entity = IntegerField(offer, "eid")) {
        entities.push_back({{"ent_id", *entity}, {"cnt", 1}});
        HeldItems::StoreEntities(record, entities);
    }
    offer["rwrd"] = true;
    Json answer = RecordLookups::ChangedSections(record, {"items", "action", "store"});
    answer["drop"] = GiftDrop(reward, false);
    answer["drop"][0]["entity"] = std::move(entities);
    return answer;
}

} // namespace devserver
