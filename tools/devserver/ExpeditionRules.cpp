/*
 * Runs the zoo commands on the record's "expdtn" section: timed rewards, slots, aviaries and the
 * incubator. The commands share one pattern: read the section through pointers that may be null,
 * refuse on the first failed check, and only then move items and write through Expedition. The
 * incubator is one animal id, "prd", and one end time, "prd_tm"; an animal enters the owned list
 * "a" when breeding starts. ProductionLeft and OwnsHatched therefore decide together whether an
 * owned animal counts yet, both for breeding others and for a family's reward.
 */
#include "tools/devserver/ExpeditionRules.h"

#include "tools/devserver/HeldItems.h"
#include "tools/devserver/RecordLookups.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace devserver {

// A request without "id" is looked up as type 0. The pointer leads into the catalogue, so changes
// to the record do not affect it.
const Json* ExpeditionRules::AnimalType(const Json& request) const
{
    const std::string typeId = std::to_string(IntegerField(request, "id").value_or(0));
    return _catalogue.AnimalTypes.is_object() ? ObjectField(_catalogue.AnimalTypes, typeId) : nullptr;
}

// Creates the section when it is missing or not an object, so it is called only once a command has
// passed its checks. The checks read through ObjectField instead, which leaves the record as it
// was.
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
    // A type with no time stored under "dr" is refused too; a missing time does not mean the
    // reward is due.
    if (!dueTime || *dueTime > now) {
        return ErrorAnswer("zoodayrwrd: the daily reward is not due");
    }
    HeldItems::AddAll(record, RecordLookups::DropItems(_catalogue.Drops, IntegerField(*type, "day_rwrd").value_or(0)), 1);
    // The period counts from the moment of taking, so missed days do not pile up. A reward due at
    // 1000 and taken at 5000 is next due at 91400.
    Expedition(record)["dr"][typeId] = now + DAILY_REWARD_PERIOD;
    return RecordLookups::ChangedSections(record, {"items", "expdtn"});
}

Json ExpeditionRules::BuySlot(Json& record, const Json& /*request*/) const
{
    const Json* expedition = ObjectField(record, "expdtn");
    const std::int64_t bought = expedition != nullptr ? IntegerField(*expedition, "slots").value_or(0) : 0;
    const Json* prices = _catalogue.Expedition.is_object() ? ObjectField(_catalogue.Expedition, "buy_slots") : nullptr;
    // Prices are keyed by the number of the slot to buy: with 2 bought, entry "3" is read. Sales
    // end where the catalogue has no entry.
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
    // Id 0 means the catalogue has no such item, and it must not be counted or taken as if it were
    // one.
    if (key == 0 || HeldItems::Count(record, key) < 1) {
        return ErrorAnswer("zoounlock lacks an aviary key");
    }
    HeldItems::Add(record, key, -1);
    Expedition(record)["unlock"][typeId] = 1;
    return RecordLookups::ChangedSections(record, {"items", "expdtn"});
}

// An end time that is past or missing gives 0, so callers can compare with 0 and never see a
// negative rest.
std::int64_t ExpeditionRules::ProductionLeft(const Json& record) const
{
    const Json* expedition = ObjectField(record, "expdtn");
    const std::int64_t end = expedition != nullptr ? IntegerField(*expedition, "prd_tm").value_or(0) : 0;
    return std::max<std::int64_t>(0, end - _clock());
}

bool ExpeditionRules::OwnsHatched(const Json& record, std::int64_t animalId) const
{
    const Json* expedition = ObjectField(record, "expdtn");
    const Json* owned = expedition != nullptr ? ObjectField(*expedition, "a") : nullptr;
    if (owned == nullptr || !owned->contains(std::to_string(animalId))) {
        return false;
    }
    // Only the animal named by "prd" can be held back, and only while its time runs. Other owned
    // animals count during a breeding as well.
    return IntegerField(*expedition, "prd").value_or(0) != animalId || ProductionLeft(record) == 0;
}

Json ExpeditionRules::StartProduction(Json& record, const Json& request) const
{
    const std::int64_t animalId = IntegerField(request, "id").value_or(0);
    const Json* animal = _catalogue.Animals.is_object() ? ObjectField(_catalogue.Animals, std::to_string(animalId)) : nullptr;
    if (animal == nullptr) {
        return ErrorAnswer("zooprodinit names no zoo animal");
    }
    // This check is what allows "prd" to be overwritten below: the animal it named has finished,
    // and its entry in "a" is enough from then on.
    if (ProductionLeft(record) > 0) {
        return ErrorAnswer("zooprodinit: the incubator is busy");
    }
    const Json* expedition = ObjectField(record, "expdtn");
    const Json* owned = expedition != nullptr ? ObjectField(*expedition, "a") : nullptr;
    if (owned != nullptr && owned->contains(std::to_string(animalId))) {
        return ErrorAnswer("zooprodinit: the animal is owned already");
    }
    // Each needed animal must be hatched, not merely owned. An entry that is not a whole number
    // refuses the command rather than being skipped.
    for (const Json& need : ArrayField(*animal, "need_anmls")) {
        if (!need.is_number_integer() || !OwnsHatched(record, need.get<std::int64_t>())) {
            return ErrorAnswer("zooprodinit: an animal it needs is missing");
        }
    }
    const Json* price = ObjectField(*animal, "prod_it_in");
    const Json need = price != nullptr ? Json::array({*price}) : Json::array();
    if (!HeldItems::HoldsAll(record, need)) {
        return ErrorAnswer("zooprodinit lacks the start price");
    }
    HeldItems::AddAll(record, need, -1);
    Json& zoo = Expedition(record);
    zoo["prd"] = animalId;
    zoo["prd_tm"] = _clock() + IntegerField(*animal, "prod_tm").value_or(0);
    // Marking the animal as owned now blocks a second breeding of it, and no later command is
    // needed to collect it.
    zoo["a"][std::to_string(animalId)] = 1;
    return RecordLookups::ChangedSections(record, {"items", "expdtn"});
}

Json ExpeditionRules::SpeedUpProduction(Json& record, const Json& request) const
{
    const std::int64_t left = ProductionLeft(record);
    const Json* expedition = ObjectField(record, "expdtn");
    const std::string animalId = std::to_string(expedition != nullptr ? IntegerField(*expedition, "prd").value_or(0) : 0);
    const Json* animal = _catalogue.Animals.is_object() ? ObjectField(_catalogue.Animals, animalId) : nullptr;
    if (left == 0 || animal == nullptr) {
        return ErrorAnswer("zooprodforce: no breeding runs");
    }
    const Json* force = ObjectField(*animal, "prod_it_force");
    const std::int64_t whole = IntegerField(*animal, "prod_tm").value_or(0);
    // A positive whole time is required because the price divides by it.
    if (force == nullptr || whole <= 0) {
        return ErrorAnswer("zooprodforce: the animal has no speed-up price");
    }
    // With a full price of 10, a "prod_tm" of 3600 and 900 seconds left, the share is 2.5 and the
    // price 3. Rounding up keeps the last seconds from costing nothing when the full price is
    // positive.
    const auto price = static_cast<std::int64_t>(
        std::ceil(static_cast<double>(IntegerField(*force, "cnt").value_or(0)) * static_cast<double>(left) / static_cast<double>(whole)));
    const Json need = Json::array({{{"id", IntegerField(*force, "id").value_or(0)}, {"cnt", price}}});
    // "c" is only the most the client agrees to pay. The price worked out here is what gets taken,
    // even when "c" is higher.
    if (IntegerField(request, "c").value_or(0) < price || !HeldItems::HoldsAll(record, need)) {
        return ErrorAnswer("zooprodforce does not cover the price");
    }
    HeldItems::AddAll(record, need, -1);
    // Ending at the current second makes ProductionLeft 0, so OwnsHatched accepts the animal at
    // once.
    Expedition(record)["prd_tm"] = _clock();
    return RecordLookups::ChangedSections(record, {"items", "expdtn"});
}

Json ExpeditionRules::TakeReward(Json& record, const Json& request) const
{
    const Json* type = AnimalType(request);
    if (type == nullptr) {
        return ErrorAnswer("zoorwrd names no animal type");
    }
    const std::int64_t typeId = IntegerField(request, "id").value_or(0);
    const Json* expedition = ObjectField(record, "expdtn");
    const Json* taken = expedition != nullptr ? ObjectField(*expedition, "at") : nullptr;
    if (taken != nullptr && IntegerField(*taken, std::to_string(typeId)).value_or(0) > 0) {
        return ErrorAnswer("zoorwrd: the reward is taken already");
    }
    // Without this flag a type that no animal belongs to would pass the loop as a complete family.
    bool any = false;
    if (_catalogue.Animals.is_object()) {
        for (const auto& [id, animal] : _catalogue.Animals.items()) {
            if (IntegerField(animal, "type").value_or(0) != typeId) {
                continue;
            }
            any = true;
            // Ownership is checked by the animal's own "id" field, not by its key in the
            // catalogue.
            if (!OwnsHatched(record, IntegerField(animal, "id").value_or(0))) {
                return ErrorAnswer("zoorwrd: the family is not complete");
            }
        }
    }
    if (!any) {
        return ErrorAnswer("zoorwrd: the type has no animals");
    }
    HeldItems::AddAll(record, RecordLookups::DropItems(_catalogue.Drops, IntegerField(*type, "rwrd").value_or(0)), 1);
    Expedition(record)["at"][std::to_string(typeId)] = 1;
    return RecordLookups::ChangedSections(record, {"items", "expdtn"});
}

} // namespace devserver
