/*
 * Merges server records into a map of properties keyed by type and answers bonus questions from
 * it. Update overwrites only what a record carries, so a partial record leaves the other
 * properties and the bought flag as they were. The bonus getters go through Advantage, which tests
 * the status before the lookup.
 */
#include "User/Offers/UserOfferVip.h"

#include "Network/Queries/ServerObjects/Offers/ServerOfferVip.h"

#include <cmath>

void UserOfferVip::Update(const nlohmann::ordered_json& data)
{
    UserOffer::Update(data);
    const auto record = engine::json::FromJson<ServerOfferVip>(data);
    if (record.Property) {
        StoreProperties(needTypes, *record.Property);
    }
    if (record.Bought) {
        Bought = *record.Bought > 0;
    }
}

std::shared_ptr<VipProperty> UserOfferVip::getByType(int type) const
{
    const auto found = all.find(type);
    return found != all.end() ? found->second : nullptr;
}

int UserOfferVip::getProductionAcceleration(const std::string& entityType, bool isUnActive) const
{
    if (entityType != "production" && entityType != "field" && entityType != "cote") {
        return 0;
    }
    return Advantage(VipProperty::PRODUCTION_ACCELERATION, isUnActive);
}

int UserOfferVip::Advantage(int type, bool isUnActive) const
{
    if (!isUnActive && !isActive()) {
        return 0;
    }
    const auto property = getByType(type);
    // A missing property counts as 0, and a fraction is rounded down: 12.7 gives 12.
    return property != nullptr ? static_cast<int>(std::floor(property->Val)) : 0;
}

void UserOfferVip::StoreProperties(std::span<const int> types, const engine::json::OrderedMap<int, int>& values)
{
    for (const int type : types) {
        if (const auto value = values.find(type); value != values.end()) {
            all[type] = std::make_shared<VipProperty>(type, static_cast<float>(value->second));
        }
    }
}
