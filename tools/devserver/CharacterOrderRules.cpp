#include "tools/devserver/CharacterOrderRules.h"

#include "tools/devserver/HeldItems.h"

#include <string>

namespace devserver {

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
    if (watched && IntegerField(*order, "advert_id").value_or(0) > 0 && advert.is_object()) {
        HeldItems::AddAll(record, advert.value("items", Json::array()), 1);
    }
    record["gordr"].erase(std::to_string(*IntegerField(request, "id")));
    return Answer(record);
}

Json CharacterOrderRules::Remove(Json& record, const Json& request) const
{
    if (!OrderOf(record, request)) {
        return ErrorAnswer("guestorderdel: no such order");
    }
    record["gordr"].erase(std::to_string(*IntegerField(request, "id")));
    return Answer(record);
}

Json CharacterOrderRules::Answer(const Json& record)
{
    const std::string uid = TextField(record.value("info", Json::object()), "uid");
    Json users = Json::object();
    users[uid] = Json{{"info", {{"uid", uid}}}, {"items", record.value("items", Json::object())}};
    return Json{{"users", std::move(users)}};
}

} // namespace devserver
