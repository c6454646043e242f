/*
 * Serves or dismisses an order and puts a copy of it back under a fresh id with a later due time.
 * Both commands look the order up first and end in ReplaceOrder, which writes the record and
 * builds the answer. Complete settles the items in between, so its checks must pass before
 * anything is written.
 */
#include "tools/devserver/CharacterOrderRules.h"

#include "tools/devserver/HeldItems.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <string>

namespace devserver {

// Returning a copy keeps the order readable after ReplaceOrder erases the stored one.
std::optional<Json> CharacterOrderRules::OrderOf(const Json& record, const Json& request)
{
    const std::optional<std::int64_t> id = IntegerField(request, "id");
    const auto orders = record.find("gordr");
    if (!id || orders == record.end() || !orders->is_object()) {
        return std::nullopt;
    }
    const auto order = orders->find(std::to_string(*id));
    return order != orders->end() && order->is_object() ? std::optional<Json>(*order) : std::nullopt;
}

Json CharacterOrderRules::Complete(Json& record, const Json& request) const
{
    const std::optional<Json> order = OrderOf(record, request);
    if (!order) {
        return ErrorAnswer("guestorderend: no such order");
    }
    const Json need = order->value("it", Json::array());
    if (!HeldItems::HoldsAll(record, need)) {
        return ErrorAnswer("guestorderend lacks the order's items");
    }
    HeldItems::AddAll(record, need, -1);
    HeldItems::AddAll(record, order->value("rit", Json::array()), 1);
    const bool watched = IntegerField(request, "adp_id").has_value();
    const Json advert = order->value("advert_reward", Json::object());
    // The extra reward needs a watched advert in the request and a positive "advert_id" on the
    // order.
    if (watched && IntegerField(*order, "advert_id").value_or(0) > 0 && advert.is_object()) {
        HeldItems::AddAll(record, advert.value("items", Json::array()), 1);
    }
    return ReplaceOrder(record, request, *order);
}

Json CharacterOrderRules::Remove(Json& record, const Json& request) const
{
    const std::optional<Json> order = OrderOf(record, request);
    if (!order) {
        return ErrorAnswer("guestorderdel: no such order");
    }
    return ReplaceOrder(record, request, *order);
}

// Expects a request that OrderOf has accepted, since its "id" is read without a further check.
Json CharacterOrderRules::ReplaceOrder(Json& record, const Json& request, const Json& order) const
{
    Json& orders = record["gordr"];
    // Past the ids listed, the leaving one included, so that no id comes back.
    std::int64_t nextId = 1;
    for (const auto& entry : orders.items()) {
        std::int64_t id = 0;
        // A key that is not a number leaves id at 0 and so cannot raise nextId above 1. Keys 3, 7
        // and 5 give 8.
        std::from_chars(entry.key().data(), entry.key().data() + entry.key().size(), id);
        nextId = std::max(nextId, id + 1);
    }
    // Erasing before the loop would let a lone order 7 come back as 1 instead of 8.
    orders.erase(std::to_string(*IntegerField(request, "id")));
    const std::int64_t now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    // The whole order is carried over, advert fields included; only "tm" changes.
    Json next = order;
    next["tm"] = now + NEXT_ORDER_SECONDS;
    const std::string key = std::to_string(nextId);
    orders[key] = next;
    // The move empties next, so the record must have received its copy before this.
    return Answer(record, Json{{key, std::move(next)}});
}

Json CharacterOrderRules::Answer(const Json& record, const Json& orders)
{
    const std::string uid = TextField(record.value("info", Json::object()), "uid");
    Json users = Json::object();
    users[uid] = Json{{"info", {{"uid", uid}}}, {"items", record.value("items", Json::object())}, {"gordr", orders}};
    return Json{{"users", std::move(users)}};
}

} // namespace devserver
