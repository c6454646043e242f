/*
 * Handles the forest room's key supply: timed slot contracts, the free pack and the pack credited
 * for a bank position. The calls work on the player's own room entry, found through KeysEntry, and
 * all but SaveRes write item changes and new times straight into the record. StartContract sets a
 * slot's "contr_tm", which SpeedupContract cuts short for crystals. Times are compared with the
 * injected clock, so stored times and clock must share one unit.
 */
#include "tools/devserver/ForestRules.h"

#include "tools/devserver/HeldItems.h"
#include "tools/devserver/MiniGameRules.h"
#include "tools/devserver/SubmarineFuelRules.h"

#include <string>

namespace devserver {

namespace {

std::int64_t KeysInt(const Json& object, const char* key, std::int64_t fallback = 0)
{
    // An absent time reads as 0, so a slot or free pack that was never used is ready at once.
    return IntegerField(object, key).value_or(fallback);
}

Json* KeysEntry(Json& record)
{
    Json* room = MiniGameRewardRules::Room(record, "forest");
    return room != nullptr ? MiniGameRewardRules::OwnEntry(*room, record) : nullptr;
}

// The current player's slot named by the request's "slot"; none without a room or that slot.
Json* KeysSlot(Json& record, const Json& request)
{
    Json* me = KeysEntry(record);
    if (me == nullptr || !me->contains("slot") || !(*me)["slot"].is_object()) {
        return nullptr;
    }
    const std::string id = std::to_string(KeysInt(request, "slot"));
    Json& slots = (*me)["slot"];
    return slots.contains(id) && slots[id].is_object() ? &slots[id] : nullptr;
}

} // namespace

Json ForestRules::StartContract(Json& record, const Json& request) const
{
    Json* slot = KeysSlot(record, request);
    if (slot == nullptr) {
        return ErrorAnswer("forest_start_contract: no such slot");
    }
    const std::int64_t now = _clock();
    if (KeysInt(*slot, "contr_tm") > now) {
        return ErrorAnswer("forest_start_contract: the slot is cooling down");
    }
    const Json price = slot->value("in_items", Json::array());
    // The whole price is checked before any of it is taken, so a player short of one item loses
    // nothing.
    if (!HeldItems::HoldsAll(record, price)) {
        return ErrorAnswer("forest_start_contract: the player cannot pay");
    }
    HeldItems::AddAll(record, price, -1);
    HeldItems::AddAll(record, slot->value("out_items", Json::array()), 1);
    (*slot)["contr_tm"] = now + KeysInt(*slot, "tm");
    return _rewards.Answer(record, {"items"});
}

Json ForestRules::SpeedupContract(Json& record, const Json& request) const
{
    Json* slot = KeysSlot(record, request);
    if (slot == nullptr) {
        return ErrorAnswer("forest_speedup_contract: no such slot");
    }
    const std::int64_t now = _clock();
    // At exactly "contr_tm" nothing is left, so the speedup is refused at the same moment
    // StartContract accepts again.
    const std::int64_t left = KeysInt(*slot, "contr_tm") - now;
    if (left <= 0) {
        return ErrorAnswer("forest_speedup_contract: no contract is running");
    }
    // The price is worked out from the time left, the slot's full time and its "speedup" value.
    const std::int64_t price = SubmarineFuelRules::SpeedupPrice(left, KeysInt(*slot, "tm"), KeysInt(*slot, "speedup"));
    if (HeldItems::Count(record, CRYSTALS) < price) {
        return ErrorAnswer("forest_speedup_contract: not enough crystals");
    }
    HeldItems::Add(record, CRYSTALS, -price);
    (*slot)["contr_tm"] = now;
    return _rewards.Answer(record, {"items"});
}

Json ForestRules::Free(Json& record, const Json& request) const
{
    Json* me = KeysEntry(record);
    if (me == nullptr) {
        return ErrorAnswer("forest_free: the player is in no forest room");
    }
    const std::int64_t now = _clock();
    if (KeysInt(*me, "free") > now) {
        return ErrorAnswer("forest_free: the free keys are not due yet");
    }
    const Json pack = me->value("free_pack", Json::array());
    // Refused before the timer is touched, so an empty pack does not cost the player a waiting
    // period.
    if (!pack.is_array() || pack.empty()) {
        return ErrorAnswer("forest_free: no free keys to give");
    }
    // A request that carries "adp_id" gets the pack twice: 3 keys become 6. The next free time is
    // the same either way.
    HeldItems::AddAll(record, pack, request.contains("adp_id") ? 2 : 1);
    (*me)["free"] = now + FREE_KEYS_PERIOD;
    return _rewards.Answer(record, {"items"});
}

// Changes nothing in the record; it only confirms that the player has a room entry.
Json ForestRules::SaveRes(Json& record, const Json&) const
{
    if (KeysEntry(record) == nullptr) {
        return ErrorAnswer("forest_save_res: the player is in no forest room");
    }
    return _rewards.Answer(record, {});
}

void ForestRules::Credit(Json& record, std::int64_t position, Json& answer) const
{
    Json* me = KeysEntry(record);
    // An entry without "pos" reads as 0, so position 0 is turned away first or it would match such
    // an entry.
    if (me == nullptr || position == 0 || KeysInt(*me, "pos") != position) {
        return;
    }
    const Json pack = me->value("bank_pack", Json::array());
    HeldItems::AddAll(record, pack, 1);
    const Json changed = _rewards.Answer(record, {"items"});
    // Merged key by key into the caller's answer: its other keys stay, while one of the same name
    // is replaced whole.
    for (const auto& [key, value] : changed.items()) {
        answer[key] = value;
    }
}

} // namespace devserver
