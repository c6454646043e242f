#include "tools/devserver/ExpeditionRules.h"

#include "tools/devserver/HeldItems.h"
#include "tools/devserver/RecordLookups.h"

#include <string>

namespace devserver {

const Json* ExpeditionRules::AnimalType(const Json& request) const
{
    const std::string typeId = std::to_string(IntegerField(request, "id").value_or(0));
    return _catalogue.AnimalTypes.is_object() ? ObjectField(_catalogue.AnimalTypes, typeId) : nullptr;
}

Json& ExpeditionRules::Expedition(Json& record)
{
    if (!record["expdtn"].is_object()) {
        record["expdtn"] = Json::object();
    }
    return record["expdtn"];
}

Json ExpeditionRules::TakeDailyReward(Json& record, const Json& request) const
{
    const Json* type = AnimalType(request);
    if (type == nullptr) {
        return ErrorAnswer("zoodayrwrd names no animal type");
    }
    const std::string typeId = std::to_string(IntegerField(request, "id").value_or(0));
    const Json* expedition = ObjectField(record, "expdtn");
    const Json* due = expedition != nullptr ? ObjectField(*expedition, "dr") : nullptr;
    const std::optional<std::int64_t> dueTime = due != nullptr ? IntegerField(*due, typeId) : std::nullopt;
    const std::int64_t now = _clock();
    if (!dueTime || *dueTime > now) {
        return ErrorAnswer("zoodayrwrd: the daily reward is not due");
    }
    HeldItems::AddAll(record, RecordLookups::DropItems(_catalogue.Drops, IntegerField(*type, "day_rwrd").value_or(0)), 1);
    Expedition(record)["dr"][typeId] = now + DAILY_REWARD_PERIOD;
    return RecordLookups::ChangedSections(record, {"items", "expdtn"});
}

Json ExpeditionRules::BuySlot(Json& record, const Json& /*request*/) const
{
    const Json* expedition = ObjectField(record, "expdtn");
    const std::int64_t bought = expedition != nullptr ? IntegerField(*expedition, "slots").value_or(0) : 0;
    const Json* prices = _catalogue.Expedition.is_object() ? ObjectField(_catalogue.Expedition, "buy_slots") : nullptr;
    const Json* price = prices != nullptr ? ObjectField(*prices, std::to_string(bought + 1)) : nullptr;
    if (price == nullptr) {
        return ErrorAnswer("expdtnbuyslot: no further slot is for sale");
    }
    const Json need = Json::array({*price});
    if (!HeldItems::HoldsAll(record, need)) {
        return ErrorAnswer("expdtnbuyslot lacks the slot's price");
    }
    HeldItems::AddAll(record, need, -1);
    Expedition(record)["slots"] = bought + 1;
    return RecordLookups::ChangedSections(record, {"items", "expdtn"});
}

Json ExpeditionRules::UnlockAviary(Json& record, const Json& request) const
{
    if (AnimalType(request) == nullptr) {
        return ErrorAnswer("zoounlock names no animal type");
    }
    const std::string typeId = std::to_string(IntegerField(request, "id").value_or(0));
    const Json* expedition = ObjectField(record, "expdtn");
    const Json* unlocked = expedition != nullptr ? ObjectField(*expedition, "unlock") : nullptr;
    if (unlocked != nullptr && IntegerField(*unlocked, typeId).value_or(0) > 0) {
        return ErrorAnswer("zoounlock: the aviary is open already");
    }
    const std::int64_t key = RecordLookups::ItemIdByCode(_catalogue.Items, "aviary_key");
    if (key == 0 || HeldItems::Count(record, key) < 1) {
        return ErrorAnswer("zoounlock lacks an aviary key");
    }
    HeldItems::Add(record, key, -1);
    Expedition(record)["unlock"][typeId] = 1;
    return RecordLookups::ChangedSections(record, {"items", "expdtn"});
}

} // namespace devserver
