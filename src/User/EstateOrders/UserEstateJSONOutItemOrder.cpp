/*
 * Describes the task by its first item's own description and starts a search for where that item
 * is produced.
 */
#include "User/EstateOrders/UserEstateJSONOutItemOrder.h"

#include "Network/Queries/ServerObjects/EstateOrders/ServerEstateOrderData.h"
#include "Static/Items/Item.h"

std::string UserEstateJSONOutItemOrder::GenerateDesc() const
{
    const std::shared_ptr<::Item> item = Item();
    return item != nullptr ? item->GetDescription(true) : UserEstateJSONOrder::GenerateDesc();
}

bool UserEstateJSONOutItemOrder::GetStarted()
{
    const std::shared_ptr<::Item> item = Item();
    if (item == nullptr) {
        return false;
    }
    // The search's outcome is not looked at; true says that it was requested.
    EstateOrderStarts::Instance().FastSearch(item, true);
    return true;
}

const std::optional<std::vector<int>>& UserEstateJSONOutItemOrder::ItemIds(const ServerEstateOrderData& data) const
{
    // The reference points into the record, so it must not outlive data.
    return data.OutItems;
}
