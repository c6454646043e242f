/*
 * Describes where the first item can be got and starts the player on a production search or at the
 * building that uses the item, depending on Type.
 */
#include "User/EstateOrders/UserEstateJSONInItemOrder.h"

#include "Network/Queries/ServerObjects/EstateOrders/ServerEstateOrderData.h"
#include "Static/Entities/EntityProduction.h"
#include "Static/Items/Item.h"

std::string UserEstateJSONInItemOrder::GenerateDesc() const
{
    const std::shared_ptr<::Item> item = Item();
    return item != nullptr ? item->GetDescWhereCanGet() : UserEstateJSONOrder::GenerateDesc();
}

bool UserEstateJSONInItemOrder::GetStarted()
{
    const std::shared_ptr<::Item> item = Item();
    if (item == nullptr) {
        return false;
    }
    if (Type == TYPE_END_ITEM_CONTRACT) {
        EstateOrderStarts::Instance().FastSearch(item, true);
        return true;
    }
    // The building is looked up before the trip home, so a task without one returns false and the
    // player stays put.
    const std::shared_ptr<EntityProduction> building = item->FindWhereCanUse();
    if (building == nullptr) {
        return false;
    }
    // The captured shared pointer keeps the building alive until the farm has loaded.
    GoHomeThen([building] { EstateOrderStarts::Instance().ShowBuilding(*building); });
    return true;
}

const std::optional<std::vector<int>>& UserEstateJSONInItemOrder::ItemIds(const ServerEstateOrderData& data) const
{
    return data.Items;
}
