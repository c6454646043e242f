/*
 * Runs the helicopter's order board inside the player record. An order moves from its slot to the
 * board's "order_*" members in Activate, gains progress through SetProgress, and becomes score in
 * End, which Reward exchanges for currency. Flights run alongside: activating an order or deleting
 * a slot's order uses one, Free refills them after the rest, and Buy adds more. All state lives in
 * the record, so the rules object holds only the catalogues and the clock.
 */
#include "tools/devserver/EstateOrderRules.h"

#include "tools/devserver/HeldItems.h"
#include "tools/devserver/RecordLookups.h"

#include <string>
#include <utility>

namespace devserver {

namespace {

constexpr const char* ESTATE_ORDER_CURRENCY = "estate_money";
constexpr const char* ESTATE_ORDER_CRYSTALS = "Money2";

// The pointer leads into the record itself, so changes made through it are the player's changes.
// Null means that the record has no usable board.
Json* EstateBoardOf(Json& record)
{
    const auto board = record.find("estate_orders");
    return board != record.end() && board->is_object() ? &*board : nullptr;
}

// The slot's record, when it offers an order.
Json* EstateOfferedSlot(Json& board, const Json& request)
{
    Json& slots = board["data"];
    if (!slots.is_object()) {
        return nullptr;
    }
    // A request without a slot looks for the id -1, so it is refused like an unknown slot unless
    // the board has a slot of that id.
    const auto slot = slots.find(std::to_string(IntegerField(request, "slot").value_or(-1)));
    return slot != slots.end() && slot->is_object() ? &*slot : nullptr;
}

// The "data" check matters to Activate, which reads that key from a const copy, where it has to
// exist. A slot that only sells flights fails this test but can still serve Buy.
bool EstateSlotHasTask(const Json& slot) { return IntegerField(slot, "type").value_or(0) > 0 && slot.contains("data"); }

// The presence of the key counts, not its value: slot 0 is an active slot too.
bool EstateHasActiveOrder(const Json& board) { return IntegerField(board, "active_slot").has_value(); }

// The slot keeps its flights offer; its order is gone until the next one is made.
void TakeEstateSlotTask(Json& slot)
{
    for (const char* key : {"type", "cnt", "score", "time", "stm", "data", "speed_up", "advert_id"}) {
        slot.erase(key);
    }
}

void DropEstateActiveOrder(Json& board)
{
    // Removing "active_slot" is what frees the helicopter. The board's collected "score" is not in
    // the list and stays.
    for (const char* key : {"active_slot", "order_type", "order_cnt", "order_score", "order_prg", "order_etm", "order_data"}) {
        board.erase(key);
    }
}

// The catalogue style of a single {"id", "cnt"} object becomes a list of one, the form HeldItems
// works on. Anything else gives an empty price.
Json EstateOrderPrice(const Json& count) { return count.is_object() ? Json::array({count}) : Json::array(); }

// Takes the price unless an advert's keys pay for it; the client names the
// count of the price's first entry in "c", and a stale count is refused.
bool TakeEstateOrderPrice(Json& record, const Json& request, const Json& price)
{
    if (request.contains("adp_id")) {
        return true;
    }
    // For a price of 5 the request must carry "c" as 5; an empty price expects 0, which is also
    // what a missing "c" reads as. Both tests come before the items are taken, so a refusal leaves
    // them as they were.
    const std::int64_t named = price.empty() ? 0 : IntegerField(price[0], "cnt").value_or(0);
    if (IntegerField(request, "c").value_or(0) != named || !HeldItems::HoldsAll(record, price)) {
        return false;
    }
    HeldItems::AddAll(record, price, -1);
    return true;
}

} // namespace

// The catalogues are kept by reference and must outlive this object; the Catalogue struct that
// carries them here need not.
EstateOrderRules::EstateOrderRules(Catalogue catalogue, Clock clock)
    : _items(catalogue.Items), _flights(catalogue.Flights), _clock(std::move(clock))
{
}

Json EstateOrderRules::Answer(const Json& record) const { return RecordLookups::ChangedSections(record, {"estate_orders", "items"}); }

void EstateOrderRules::StartRestWhenNoFlights(Json& board) const
{
    // The catalogue's "free_tm" is a duration, the board's is a moment: a rest of 3600 started at
    // 1000 is stored as 4600, and Free accepts from 4600 on. Nothing happens while a flight is
    // left.
    if (IntegerField(board, "flights_left").value_or(0) <= 0) {
        board["free_tm"] = _clock() + IntegerField(_flights, "free_tm").value_or(0);
    }
}

Json EstateOrderRules::Activate(Json& record, const Json& request) const
{
    Json* board = EstateBoardOf(record);
    Json* slot = board != nullptr ? EstateOfferedSlot(*board, request) : nullptr;
    if (slot == nullptr || !EstateSlotHasTask(*slot)) {
        return ErrorAnswer("estate_order_activation: the slot offers no order");
    }
    if (EstateHasActiveOrder(*board)) {
        return ErrorAnswer("estate_order_activation: an order is in the helicopter already");
    }
    if (IntegerField(*board, "flights_left").value_or(0) < 1) {
        return ErrorAnswer("estate_order_activation: no flight is left");
    }
    // "stm" is the moment from which the order can be taken. A missing one reads as 0 and does not
    // hold the order back.
    if (IntegerField(*slot, "stm").value_or(0) > _clock()) {
        return ErrorAnswer("estate_order_activation: the slot is still waiting");
    }
    // Taken out first: new keys on the board move its members, the slot among them.
    const Json taken = *slot;
    // The flight is used up here and not at the end of the order, so dropping the order later
    // gives none back. Even when this was the last flight, the rest begins only once the order
    // leaves the helicopter.
    TakeEstateSlotTask(*slot);
    (*board)["flights_left"] = IntegerField(*board, "flights_left").value_or(0) - 1;
    (*board)["active_slot"] = IntegerField(request, "slot").value_or(0);
    (*board)["order_type"] = IntegerField(taken, "type").value_or(0);
    (*board)["order_cnt"] = IntegerField(taken, "cnt").value_or(0);
    (*board)["order_score"] = IntegerField(taken, "score").value_or(0);
    (*board)["order_prg"] = 0;
    (*board)["order_etm"] = _clock() + IntegerField(taken, "time").value_or(0);
    (*board)["order_data"] = taken["data"];
    return Answer(record);
}

Json EstateOrderRules::End(Json& record, const Json&) const
{
    Json* board = EstateBoardOf(record);
    if (board == nullptr || !EstateHasActiveOrder(*board)) {
        return ErrorAnswer("estate_order_end: no order is in the helicopter");
    }
    // Reaching the count is enough, and progress beyond it changes nothing: the score added is the
    // order's fixed "order_score".
    if (IntegerField(*board, "order_prg").value_or(0) < IntegerField(*board, "order_cnt").value_or(0)) {
        return ErrorAnswer("estate_order_end: the order has not reached its count");
    }
    (*board)["score"] = IntegerField(*board, "score").value_or(0) + IntegerField(*board, "order_score").value_or(0);
    // The score has to be added before this, since the drop erases "order_score" with the rest of
    // the order.
    DropEstateActiveOrder(*board);
    StartRestWhenNoFlights(*board);
    return Answer(record);
}

Json EstateOrderRules::Delete(Json& record, const Json& request) const
{
    Json* board = EstateBoardOf(record);
    if (board == nullptr) {
        return ErrorAnswer("estate_order_delete: the player has no estate orders");
    }
    // The order in the helicopter paid its flight on activation, so dropping it takes no other. It
    // brings no score.
    if (!request.contains("slot")) {
        if (!EstateHasActiveOrder(*board)) {
            return ErrorAnswer("estate_order_delete: no order is in the helicopter");
        }
        DropEstateActiveOrder(*board);
        StartRestWhenNoFlights(*board);
        return Answer(record);
    }
    Json* slot = EstateOfferedSlot(*board, request);
    if (slot == nullptr || !EstateSlotHasTask(*slot)) {
        return ErrorAnswer("estate_order_delete: the slot offers no order");
    }
    // An order still in its slot has used no flight yet, so deleting it needs one and takes it.
    if (IntegerField(*board, "flights_left").value_or(0) < 1) {
        return ErrorAnswer("estate_order_delete: no flight is left");
    }
    (*board)["flights_left"] = IntegerField(*board, "flights_left").value_or(0) - 1;
    TakeEstateSlotTask(*slot);
    StartRestWhenNoFlights(*board);
    return Answer(record);
}

Json EstateOrderRules::SpeedUp(Json& record, const Json& request) const
{
    Json* board = EstateBoardOf(record);
    Json* slot = board != nullptr ? EstateOfferedSlot(*board, request) : nullptr;
    // This is the reverse of the wait test in Activate: at any one moment a slot with an order can
    // be either activated or sped up, not both.
    if (slot == nullptr || !EstateSlotHasTask(*slot) || IntegerField(*slot, "stm").value_or(0) <= _clock()) {
        return ErrorAnswer("estate_order_speedup: the slot is not waiting");
    }
    // Paying comes after the other tests because it already changes the items. Setting "stm" to
    // the present moment then lets Activate accept the slot at once.
    if (!TakeEstateOrderPrice(record, request, EstateOrderPrice(slot->value("speed_up", Json())))) {
        return ErrorAnswer("estate_order_speedup: the price is not paid");
    }
    (*slot)["stm"] = _clock();
    return Answer(record);
}

Json EstateOrderRules::Reward(Json& record, const Json&) const
{
    Json* board = EstateBoardOf(record);
    const std::int64_t need = board != nullptr ? IntegerField(*board, "score_need").value_or(0) : 0;
    const std::int64_t currency = RecordLookups::ItemIdByCode(_items, ESTATE_ORDER_CURRENCY);
    // A missing board gives a need of 0, so the first test also keeps the later read from a null
    // board. It guards the division below as well.
    if (need <= 0 || currency == 0 || IntegerField(*board, "score").value_or(0) < need) {
        return ErrorAnswer("estate_order_reward: not enough score");
    }
    const std::int64_t score = IntegerField(*board, "score").value_or(0);
    // Only whole multiples of the need are paid and the remainder stays on the board: a score of
    // 25 with a need of 10 gives 2 and leaves 5.
    HeldItems::Add(record, currency, score / need);
    (*board)["score"] = score % need;
    return Answer(record);
}

Json EstateOrderRules::Free(Json& record, const Json&) const
{
    Json* board = EstateBoardOf(record);
    if (board == nullptr || EstateHasActiveOrder(*board) || IntegerField(*board, "flights_left").value_or(0) > 0) {
        return ErrorAnswer("estate_order_free: flights are left");
    }
    // A board that never stored a rest reads as 0 here and is refilled at once.
    if (IntegerField(*board, "free_tm").value_or(0) > _clock()) {
        return ErrorAnswer("estate_order_free: the rest is not over");
    }
    // The new cycle replaces both counts, so flights bought in the last one no longer show in the
    // total.
    const std::int64_t flights = IntegerField(_flights, "count").value_or(0);
    (*board)["flights_left"] = flights;
    (*board)["flights_total"] = flights;
    return Answer(record);
}

Json EstateOrderRules::Buy(Json& record, const Json& request) const
{
    Json* board = EstateBoardOf(record);
    Json* slot = board != nullptr ? EstateOfferedSlot(*board, request) : nullptr;
    // The slot needs no order to sell flights, so EstateSlotHasTask is not asked here.
    if (slot == nullptr || IntegerField(*slot, "buy_cnt").value_or(0) < 1) {
        return ErrorAnswer("estate_order_buy: the slot sells no flights");
    }
    const Json price = EstateOrderPrice(slot->value("buy_items", Json()));
    const std::int64_t crystals = RecordLookups::ItemIdByCode(_items, ESTATE_ORDER_CRYSTALS);
    // Flights sell for crystals only.
    const bool crystalsOnly = !price.empty() && IntegerField(price[0], "id").value_or(0) == crystals;
    // The order of the tests matters: the price is taken by the last one, so a price in another
    // item is refused before anything is paid. With an advert the item does not matter, as nothing
    // is taken.
    if ((!crystalsOnly && !request.contains("adp_id")) || !TakeEstateOrderPrice(record, request, price)) {
        return ErrorAnswer("estate_order_buy: the price is not paid");
    }
    // Both counts grow by the same number: 3 of 10 with 5 bought becomes 8 of 15. Activate looks
    // at the flights and not at "free_tm", so bought flights can be used during the rest.
    const std::int64_t bought = IntegerField(*slot, "buy_cnt").value_or(0);
    (*board)["flights_left"] = IntegerField(*board, "flights_left").value_or(0) + bought;
    (*board)["flights_total"] = IntegerField(*board, "flights_total").value_or(0) + bought;
    return Answer(record);
}

// The value replaces the old progress and is not added to it. `error` is written only when the
// result is false.
bool EstateOrderRules::SetProgress(Json& record, std::int64_t progress, std::string& error)
{
    Json* board = EstateBoardOf(record);
    if (board == nullptr || !EstateHasActiveOrder(*board)) {
        error = "the player has no order in the helicopter";
        return false;
    }
    (*board)["order_prg"] = progress;
    return true;
}

} // namespace devserver
