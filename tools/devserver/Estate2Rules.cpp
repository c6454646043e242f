#include "tools/devserver/Estate2Rules.h"

#include "tools/devserver/HeldItems.h"
#include "tools/devserver/RecordLookups.h"

#include <string>
#include <utility>

namespace devserver {

Estate2Rules::Estate2Rules(Clock clock) : _clock(std::move(clock)) {}

Json* Estate2Rules::Part(Json& record, const char* key) const
{
    const auto estate = record.find("estate2");
    if (estate == record.end() || !estate->is_object()) {
        return nullptr;
    }
    const auto part = estate->find(key);
    return part != estate->end() && part->is_object() ? &*part : nullptr;
}

Json Estate2Rules::Answer(const Json& record)
{
    Json answer = RecordLookups::ChangedSections(record, {"items", "store"});
    RecordLookups::ChangedUser(answer, record)["estate2"] = record.at("estate2");
    return answer;
}

void Estate2Rules::StartSeries(Json& orders, std::int64_t rest) const
{
    orders["number"] = 1;
    orders["end"] = false;
    orders["tutor"] = false;
    orders["tm"] = _clock() + rest;
    orders["order_etm"] = _clock() + rest + SeriesTime;
}

Json Estate2Rules::EndOrder(Json& record, const Json& request) const
{
    Json* orders = Part(record, "orders");
    if (orders == nullptr || BoolField(*orders, "end")) {
        return ErrorAnswer("estate2_order_end: no order to serve");
    }
    const std::int64_t now = _clock();
    const std::optional<std::int64_t> deadline = IntegerField(*orders, "order_etm");
    if (IntegerField(*orders, "tm").value_or(0) > now || (deadline && *deadline <= now)) {
        return ErrorAnswer("estate2_order_end: the postman rests or the series has failed");
    }
    const Json& slots = ArrayField(*orders, "slots");
    const std::int64_t slotId = IntegerField(request, "slot_id").value_or(-1);
    if (slotId < 0 || slotId >= static_cast<std::int64_t>(slots.size()) || !slots[slotId].is_object()) {
        return ErrorAnswer("estate2_order_end: no such slot");
    }
    const Json slot = slots[slotId];
    const bool tutor = BoolField(*orders, "tutor");
    if (!tutor && !HeldItems::HoldsAll(record, ArrayField(slot, "in_items"))) {
        return ErrorAnswer("estate2_order_end: the items asked for are not held");
    }
    if (!tutor) {
        HeldItems::AddAll(record, ArrayField(slot, "in_items"), -1);
    }
    HeldItems::AddAll(record, ArrayField(slot, "out_items"), 1);
    const std::int64_t number = IntegerField(*orders, "number").value_or(1);
    if (number >= IntegerField(*orders, "need_orders").value_or(0)) {
        (*orders)["end"] = true;
    } else {
        (*orders)["number"] = number + 1;
        (*orders)["tm"] = now + PostmanRest;
    }
    return Answer(record);
}

Json Estate2Rules::SpeedUp(Json& record, const Json& request) const
{
    Json* orders = Part(record, "orders");
    if (orders == nullptr || IntegerField(*orders, "tm").value_or(0) <= _clock()) {
        return ErrorAnswer("estate2_order_global_speedup: the postman does not rest");
    }
    const Json& prices = ArrayField(*orders, "global_speed_up");
    const std::int64_t price = prices.empty() ? -1 : IntegerField(prices[0], "cnt").value_or(-1);
    if (price < 0 || IntegerField(request, "global_speed_up") != price) {
        return ErrorAnswer("estate2_order_global_speedup: not the postman's price");
    }
    if (HeldItems::Count(record, Crystals) < price) {
        return ErrorAnswer("estate2_order_global_speedup: the price is not held");
    }
    HeldItems::Add(record, Crystals, -price);
    (*orders)["tm"] = _clock();
    return Answer(record);
}

Json Estate2Rules::Cancel(Json& record, const Json&) const
{
    Json* orders = Part(record, "orders");
    if (orders == nullptr || BoolField(*orders, "end")) {
        return ErrorAnswer("estate2_order_cancel: no series to give up");
    }
    StartSeries(*orders, PostmanRest);
    return Answer(record);
}

Json Estate2Rules::Restart(Json& record, const Json&) const
{
    Json* orders = Part(record, "orders");
    const std::optional<std::int64_t> deadline = orders != nullptr ? IntegerField(*orders, "order_etm") : std::nullopt;
    if (orders == nullptr || BoolField(*orders, "end") || !deadline || *deadline > _clock()) {
        return ErrorAnswer("estate2_order_restart: the series has not failed");
    }
    StartSeries(*orders, 0);
    return Answer(record);
}

Json Estate2Rules::TakeReward(Json& record, const Json& request) const
{
    Json* orders = Part(record, "orders");
    if (orders == nullptr || !BoolField(*orders, "end")) {
        return ErrorAnswer("estate2_order_reward: the series is not complete");
    }
    HeldItems::AddAll(record, ArrayField(*orders, "reward"), 1);
    // A watched advert of the order's advert point adds its own reward.
    if (request.contains("adp_id") && IntegerField(*orders, "advert_id").value_or(0) > 0) {
        HeldItems::AddAll(record, ArrayField(*orders, "advert_reward"), 1);
    }
    StartSeries(*orders, PostmanRest);
    return Answer(record);
}

Json Estate2Rules::PassReward(Json& record, const Json& request) const
{
    Json* pass = Part(record, "battlepass");
    if (pass == nullptr) {
        return ErrorAnswer("estate2_battlepass: no pass");
    }
    const Json& thresholds = ArrayField(*pass, "thrs");
    const std::int64_t id = IntegerField(request, "tid").value_or(-1);
    if (id < 0 || id >= static_cast<std::int64_t>(thresholds.size()) || !thresholds[id].is_object()) {
        return ErrorAnswer("estate2_battlepass: no such threshold");
    }
    for (const Json& taken : ArrayField(*pass, "rwrds")) {
        if (taken == id) {
            return ErrorAnswer("estate2_battlepass: taken already");
        }
    }
    const Json threshold = thresholds[id];
    const std::optional<std::int64_t> cup = IntegerField(*pass, "th_it");
    if (!cup || HeldItems::Count(record, *cup) < IntegerField(threshold, "cnt").value_or(0)) {
        return ErrorAnswer("estate2_battlepass: the threshold is not reached");
    }
    Json rewarded = ArrayField(*pass, "rwrds");
    rewarded.push_back(id);
    (*pass)["rwrds"] = std::move(rewarded);
    HeldItems::AddAll(record, ArrayField(threshold, "items"), 1);
    HeldItems::AddAll(record, ArrayField(threshold, "h_items"), 1);
    HeldItems::StoreEntities(record, ArrayField(threshold, "entities"));
    return Answer(record);
}

Json Estate2Rules::InitRestorerOrders(Json& record, const Json&) const
{
    Json* restorer = Part(record, "restorer");
    if (restorer == nullptr) {
        return ErrorAnswer("estate2_restorer_orders_init: no restorer");
    }
    Json& orders = (*restorer)["orders"];
    if (orders.is_object()) {
        for (auto& [id, order] : orders.items()) {
            if (order.is_object()) {
                order.erase("end");
            }
        }
    }
    (*restorer)["tm"] = _clock() + RestorerRenewal;
    return Answer(record);
}

Json Estate2Rules::EndRestorerOrder(Json& record, const Json& request) const
{
    Json* restorer = Part(record, "restorer");
    const Json* orders = restorer != nullptr ? ObjectField(*restorer, "orders") : nullptr;
    const std::string id = std::to_string(IntegerField(request, "id").value_or(-1));
    if (orders == nullptr || !orders->contains(id) || !(*orders)[id].is_object() || (*orders)[id].contains("end")) {
        return ErrorAnswer("estate2_restorer_order_end: no open order");
    }
    Json& order = (*restorer)["orders"][id];
    if (!HeldItems::HoldsAll(record, ArrayField(order, "in_items"))) {
        return ErrorAnswer("estate2_restorer_order_end: the items asked for are not held");
    }
    HeldItems::AddAll(record, ArrayField(order, "in_items"), -1);
    HeldItems::AddAll(record, ArrayField(order, "out_items"), 1);
    HeldItems::StoreEntities(record, ArrayField(order, "out_entity"));
    order["end"] = 1;
    return Answer(record);
}

} // namespace devserver
