#include "tools/devserver/EnergyStormRules.h"

#include <cmath>

namespace devserver {

namespace {

bool Shows(const Json& offer, std::int64_t now)
{
    if (TextField(offer, "type") != "estorm" || IntegerField(offer, "tm").value_or(0) <= now) {
        return false;
    }
    return !offer.contains("time") || BoolField(offer, "s") || IntegerField(offer, "s").value_or(0) > 0;
}

} // namespace

std::int64_t EnergyStormRules::Cost(const Json& record, std::int64_t cost, std::int64_t now)
{
    const Json* offers = ObjectField(record, "action");
    if (offers == nullptr) {
        return cost;
    }
    for (const auto& [key, offer] : offers->items()) {
        if (offer.is_object() && Shows(offer, now)) {
            const float multiplier = static_cast<float>(IntegerField(offer, "prc").value_or(0)) * -0.01f + 1.0f;
            return static_cast<std::int64_t>(std::ceil(multiplier * static_cast<float>(cost)));
        }
    }
    return cost;
}

} // namespace devserver
