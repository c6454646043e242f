/*
 * Handles the contract slots and the free fuel of the submarine room. Each command finds the
 * player's own entry in the room, compares a stored time with the clock, moves items through
 * HeldItems, stores a new time and lets _rewards build the answer. The slot's "contr_tm" links two
 * of them: StartContract sets it to the end of the cooldown and SpeedupContract pulls it back to
 * now.
 */
#include "tools/devserver/SubmarineFuelRules.h"

#include "tools/devserver/HeldItems.h"
#include "tools/devserver/MiniGameRules.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace devserver {

namespace {

std::int64_t FuelInt(const Json& object, const char* key, std::int64_t fallback = 0)
{
    return IntegerField(object, key).value_or(fallback);
}

// The current player's slot named by the request's "slot"; none without a room or that slot.
Json* FuelSlot(Json& record, const Json& request)
{
    Json* room = MiniGameRewardRules::Room(record, "submarine");
    Json* me = room != nullptr ? MiniGameRewardRules::OwnEntry(*room, record) : nullptr;
    if (me == nullptr || !me->contains("slot") || !(*me)["slot"].is_object()) {
        return nullptr;
    }
    const std::string id = std::to_string(FuelInt(request, "slot"));
    Json& slots = (*me)["slot"];
    // The pointer leads into the record itself, so what a caller writes to the slot is stored.
    return slots.contains(id) && slots[id].is_object() ? &slots[id] : nullptr;
}

} // namespace

std::int64_t SubmarineFuelRules::SpeedupPrice(std::int64_t left, std::int64_t duration, std::int64_t price)
{
    if (left <= 0) {
        return 0;
    }
    // Without a usable duration no share can be worked out, so the full price applies and a
    // division by zero is avoided.
    if (duration <= 0) {
        return price;
    }
    // Single precision, as the client prices it.
    const float share = static_cast<float>(left) / static_cast<float>(duration);
    // Rounding up means that any time left costs at least one crystal when the price is positive:
    // 1800 of 3600 seconds at a price of 5 gives 2.5, so 3.
    return static_cast<std::int64_t>(std::ceil(share * static_cast<float>(price)));
}

std::int64_t SubmarineFuelRules::FuelItem() const
{
    const Json fuelData = _settings.value("fuel_item", Json::object()).value("data", Json::object());
    // Only the first entry of "data" is read; 0 stands for no fuel item, and Free refuses on it.
    return fuelData.empty() ? 0 : FuelInt(fuelData.begin().value(), "item");
}

Json SubmarineFuelRules::StartContract(Json& record, const Json& request) const
{
    Json* slot = FuelSlot(record, request);
    if (slot == nullptr) {
        return ErrorAnswer("submarine_start_contract: no such slot");
    }
    const std::int64_t now = _clock();
    if (FuelInt(*slot, "contr_tm") > now) {
        return ErrorAnswer("submarine_start_contract: the slot is cooling down");
    }
    const Json price = slot->value("in_items", Json::array());
    // The whole list is checked before the first item is taken, so a refused trade takes nothing.
    if (!HeldItems::HoldsAll(record, price)) {
        return ErrorAnswer("submarine_start_contract: the player cannot pay");
    }
    HeldItems::AddAll(record, price, -1);
    HeldItems::AddAll(record, slot->value("out_items", Json::array()), 1);
    (*slot)["contr_tm"] = now + FuelInt(*slot, "tm");
    return _rewards.Answer(record, {"items"});
}

Json SubmarineFuelRules::SpeedupContract(Json& record, const Json& request) const
{
    Json* slot = FuelSlot(record, request);
    if (slot == nullptr) {
        return ErrorAnswer("submarine_speedup_contract: no such slot");
    }
    const std::int64_t now = _clock();
    const std::int64_t left = FuelInt(*slot, "contr_tm") - now;
    if (left <= 0) {
        return ErrorAnswer("submarine_speedup_contract: no contract is running");
    }
    const std::int64_t price = SpeedupPrice(left, FuelInt(*slot, "tm"), FuelInt(*slot, "speedup"));
    if (HeldItems::Count(record, CRYSTALS) < price) {
        return ErrorAnswer("submarine_speedup_contract: not enough crystals");
    }
    // The slot is idle again at once, as StartContract refuses only a "contr_tm" later than now.
    HeldItems::Add(record, CRYSTALS, -price);
    (*slot)["contr_tm"] = now;
    return _rewards.Answer(record, {"items"});
}

Json SubmarineFuelRules::Free(Json& record, const Json&) const
{
    Json* room = MiniGameRewardRules::Room(record, "submarine");
    Json* me = room != nullptr ? MiniGameRewardRules::OwnEntry(*room, record) : nullptr;
    if (me == nullptr) {
        return ErrorAnswer("submarine_free: the player is in no submarine room");
    }
    const std::int64_t now = _clock();
    if (FuelInt(*me, "free") > now) {
        return ErrorAnswer("submarine_free: the free fuel is not due yet");
    }
    const std::int64_t fuel = FuelItem();
    const std::int64_t count = FuelInt(*me, "free_cnt");
    if (fuel == 0 || count <= 0) {
        return ErrorAnswer("submarine_free: no free fuel to give");
    }
    // The next free fuel counts from this claim, not from the time it fell due, so a late claim
    // shifts the later ones and missed days do not add up.
    HeldItems::Add(record, fuel, count);
    (*me)["free"] = now + FREE_FUEL_PERIOD;
    return _rewards.Answer(record, {"items"});
}

} // namespace devserver
