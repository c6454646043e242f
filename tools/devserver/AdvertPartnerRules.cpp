#include "tools/devserver/AdvertPartnerRules.h"

#include "tools/devserver/HeldItems.h"

#include <string>

namespace devserver {

AdvertPartnerRules::Offer AdvertPartnerRules::OfferOf(Json& record, const Json& request)
{
    const std::optional<std::int64_t> id = IntegerField(request, "id");
    auto points = record.find("adverts");
    if (!id || points == record.end() || !points->is_object()) {
        return {};
    }
    for (auto& [key, point] : points->items()) {
        if (!point.is_object() || !point.contains("partners") || !point["partners"].is_array()) {
            continue;
        }
        for (Json& partner : point["partners"]) {
            const Json* reward = partner.is_object() ? ObjectField(partner, "reward") : nullptr;
            if (IntegerField(partner, "id") == id && IntegerField(partner, "available").value_or(0) > 0
                && reward != nullptr && !ArrayField(*reward, "items").empty()) {
                return {&point, &partner};
            }
        }
    }
    return {};
}

Json AdvertPartnerRules::Watched(Json& record, const Json& request) const
{
    const Offer offer = OfferOf(record, request);
    if (offer.Partner == nullptr) {
        return ErrorAnswer("adprtntr: no partner offers that reward");
    }
    HeldItems::AddAll(record, (*offer.Partner)["reward"]["items"], 1);
    (*offer.Point)["cnt"] = IntegerField(*offer.Point, "cnt").value_or(0) + 1;
    return Withdraw(record, offer);
}

Json AdvertPartnerRules::Cancel(Json& record, const Json& request) const
{
    const Offer offer = OfferOf(record, request);
    if (offer.Partner == nullptr) {
        return ErrorAnswer("adprtntr_cancel: no partner offers that reward");
    }
    return Withdraw(record, offer);
}

Json AdvertPartnerRules::Withdraw(Json& record, const Offer& offer)
{
    (*offer.Partner)["available"] = 0;
    offer.Partner->erase("reward");
    Json points = Json::object();
    for (const auto& [key, point] : record["adverts"].items()) {
        if (&point == offer.Point) {
            points[key] = point;
        }
    }
    const std::string uid = TextField(record.value("info", Json::object()), "uid");
    Json users = Json::object();
    users[uid] = Json{{"info", {{"uid", uid}}}, {"items", record.value("items", Json::object())}, {"adverts", points}};
    return Json{{"users", std::move(users)}};
}

} // namespace devserver
