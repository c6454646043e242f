/*
 * Trades items for a reward on a grill bar slot and lets the player pay to end the slot's rest.
 * Both commands find the slot through SlotOf, check the time and the held items, change the record
 * in place and reply through Answer. The slot's "tm" is the only state between them: the slot
 * rests while it lies in the future.
 */
#include "tools/devserver/GrillBarRules.h"

#include "tools/devserver/HeldItems.h"
#include "tools/devserver/RecordLookups.h"

#include <string>
#include <utility>

namespace devserver {

GrillBarRules::GrillBarRules(Clock clock) : _clock(std::move(clock)) {}

Json* GrillBarRules::SlotOf(Json& record, const Json& request) const
{
    const auto bar = record.find("grillbar");
    if (bar == record.end() || !bar->is_object() || !(*bar)["orders"].is_object()) {
        return nullptr;
    }
    Json& slots = (*bar)["orders"]["slots"];
    // Slots are keyed by the index as text; a request without a "slot_id" means slot 0.
    const auto slot = slots.is_object() ? slots.find(std::to_string(IntegerField(request, "slot_id").value_or(0)))
                                        : slots.end();
    return slot != slots.end() && slot->is_object() ? &*slot : nullptr;
}

// The grill bar part carries the changed slot only; the client keeps the others.
Json GrillBarRules::Answer(const Json& record, const Json& request, const Json& slot) const
{
    Json answer = RecordLookups::ChangedSections(record, {"items"});
    Json slots = Json::object();
    slots[std::to_string(IntegerField(request, "slot_id").value_or(0))] = slot;
    RecordLookups::ChangedUser(answer, record)["grillbar"] = Json{{"orders", {{"slots", std::move(slots)}}}};
    return answer;
}

Json GrillBarRules::CompleteOrder(Json& record, const Json& request) const
{
    Json* slot = SlotOf(record, request);
    if (slot == nullptr) {
        return ErrorAnswer("grillbar_order_end: no such slot");
    }
    // The slot is ready from the very second in "tm". An order completed at 1000 sets "tm" to 1000
    // + 900 = 1900, so a call at 1899 is refused and one at 1900 passes.
    if (IntegerField(*slot, "tm").value_or(0) > _clock()) {
        return ErrorAnswer("grillbar_order_end: the slot is resting");
    }
    const Json& asked = ArrayField(*slot, "in_items");
    // This has to precede the changes below, because taking items does not check the balance
    // itself.
    if (!HeldItems::HoldsAll(record, asked)) {
        return ErrorAnswer("grillbar_order_end: the items asked for are not held");
    }
    HeldItems::AddAll(record, asked, -1);
    HeldItems::AddAll(record, ArrayField(*slot, "out_items"), 1);
    (*slot)["tm"] = _clock() + Cooldown;
    return Answer(record, request, *slot);
}

Json GrillBarRules::SpeedUp(Json& record, const Json& request) const
{
    Json* slot = SlotOf(record, request);
    // Only a slot that still rests can be sped up, so nobody pays for a slot that is already
    // ready.
    if (slot == nullptr || IntegerField(*slot, "tm").value_or(0) <= _clock()) {
        return ErrorAnswer("grillbar_order_speedup: no resting slot");
    }
    const Json& price = ArrayField(*slot, "speedup");
    if (!HeldItems::HoldsAll(record, price)) {
        return ErrorAnswer("grillbar_order_speedup: the price is not held");
    }
    // After the payment "tm" becomes the current time, which CompleteOrder already accepts as
    // ready.
    HeldItems::AddAll(record, price, -1);
    (*slot)["tm"] = _clock();
    return Answer(record, request, *slot);
}

} // namespace devserver
