#include "tools/devserver/EnergyContractRules.h"

#include "tools/devserver/RecordLookups.h"
#include "tools/devserver/StoryEnergy.h"

namespace devserver {

namespace {

std::int64_t EndTime(const Json& entry) { return IntegerField(entry, "energy").value_or(-1); }

// Slots 1 to this count are bought ("expdtn"/"slots"); the next is for sale.
std::int64_t BoughtSlots(const Json& record)
{
    const Json* expedition = ObjectField(record, "expdtn");
    return expedition != nullptr ? IntegerField(*expedition, "slots").value_or(0) : 0;
}

Json& EnergySlots(Json& record, int areaId)
{
    Json& slots = record["maps"][std::to_string(areaId)]["energy_slots"];
    if (!slots.is_object()) {
        slots = Json::object();
    }
    return slots;
}

} // namespace

std::optional<EnergyContractRules::Slot> EnergyContractRules::FindSlot(
    const Json& record, const Json& request, std::string& error) const
{
    const auto areaId = IntegerField(request, "id");
    const auto slotId = IntegerField(request, "sid");
    if (!areaId || !slotId || *areaId <= 0 || *areaId > INT32_MAX || *slotId <= 0 || *slotId > INT32_MAX) {
        error = "the command needs the island's \"id\" and a positive \"sid\"";
        return std::nullopt;
    }
    const std::string areaKey = std::to_string(*areaId);
    const std::string slotKey = std::to_string(*slotId);
    const Json* location = ObjectField(_catalogue.Locations, areaKey);
    const Json* contracts = location != nullptr ? ObjectField(*location, "energy_contracts") : nullptr;
    const Json* contract = contracts != nullptr ? ObjectField(*contracts, slotKey) : nullptr;
    if (contract == nullptr) {
        error = "the command names no energy contract of the island";
        return std::nullopt;
    }
    const Json* maps = ObjectField(record, "maps");
    const Json* map = maps != nullptr ? ObjectField(*maps, areaKey) : nullptr;
    const Json* slots = map != nullptr ? ObjectField(*map, "energy_slots") : nullptr;
    const Json* entry = slots != nullptr ? ObjectField(*slots, slotKey) : nullptr;
    if (entry != nullptr && EndTime(*entry) < 0) {
        entry = nullptr;
    }
    return Slot{static_cast<int>(*areaId), static_cast<int>(*slotId), slotKey, contract, entry};
}

Json EnergyContractRules::Accept(Json& record, const Slot& slot)
{
    Json answer = Json::object();
    Json& user = RecordLookups::ChangedUser(answer, record);
    IslandStock::Answer(user, record, slot.AreaId);
    user["maps"][std::to_string(slot.AreaId)]["energy_slots"] = EnergySlots(record, slot.AreaId);
    return answer;
}

Json EnergyContractRules::Start(Json& record, const Json& request) const
{
    std::string error;
    const auto slot = FindSlot(record, request, error);
    if (!slot) {
        return ErrorAnswer(error);
    }
    if (slot->Id > BoughtSlots(record)) {
        return ErrorAnswer("story_energy_start_contract names a slot not bought");
    }
    if (slot->Entry != nullptr) {
        return ErrorAnswer("story_energy_start_contract names a busy slot");
    }
    const Json& inputs = ArrayField(*slot->Contract, "in_items");
    if (!_stock.HoldsAll(record, slot->AreaId, inputs)) {
        return ErrorAnswer("story_energy_start_contract lacks the contract's items");
    }
    _stock.AddAll(record, slot->AreaId, inputs, -1);
    Json& entry = EnergySlots(record, slot->AreaId)[slot->Key];
    if (!entry.is_object()) {
        entry = Json::object();
    }
    entry["energy"] = _clock() + IntegerField(*slot->Contract, "tm").value_or(0);
    return Accept(record, *slot);
}

Json EnergyContractRules::Collect(Json& record, const Json& request) const
{
    std::string error;
    const auto slot = FindSlot(record, request, error);
    if (!slot) {
        return ErrorAnswer(error);
    }
    if (slot->Entry == nullptr || EndTime(*slot->Entry) > _clock()) {
        return ErrorAnswer("story_energy_end_contract names no finished contract");
    }
    Json& info = record["info"];
    if (!info.is_object()) {
        info = Json::object();
    }
    StoryEnergy held(info, _clock());
    held.Add(IntegerField(*slot->Contract, "energy").value_or(0));
    EnergySlots(record, slot->AreaId).erase(slot->Key);
    Json answer = Accept(record, *slot);
    RecordLookups::ChangedUser(answer, record)["info"].update(held.Changed());
    return answer;
}

Json EnergyContractRules::SpeedUp(Json& record, const Json& request) const
{
    std::string error;
    const auto slot = FindSlot(record, request, error);
    if (!slot) {
        return ErrorAnswer(error);
    }
    const std::int64_t now = _clock();
    if (slot->Entry == nullptr || EndTime(*slot->Entry) <= now) {
        return ErrorAnswer("story_energy_speedup_contract names no running contract");
    }
    const auto advertId = IntegerField(*slot->Contract, "speedup_advert_id");
    const bool byAdvert = advertId && *advertId > 0 && IntegerField(request, "adp_id") == advertId;
    if (!byAdvert) {
        const Json price = Json::array({{{"id", RecordLookups::ItemIdByCode(_catalogue.Items, "Money2")},
            {"cnt", IntegerField(*slot->Contract, "speedup").value_or(0)}}});
        if (!_stock.HoldsAll(record, slot->AreaId, price)) {
            return ErrorAnswer("story_energy_speedup_contract is not paid");
        }
        _stock.AddAll(record, slot->AreaId, price, -1);
    }
    EnergySlots(record, slot->AreaId)[slot->Key]["energy"] = now;
    return Accept(record, *slot);
}

} // namespace devserver
