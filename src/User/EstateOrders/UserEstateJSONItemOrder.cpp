/*
 * Holds the item list that the item kinds share. The subclass's ItemIds picks the record's list,
 * UpdateJSONData resolves it into objects, and the name, picture and matching then use the first
 * item alone.
 */
#include "User/EstateOrders/UserEstateJSONItemOrder.h"

#include "Network/Queries/ServerObjects/EstateOrders/ServerEstateOrderData.h"
#include "Static/Items/Item.h"

#include <typeinfo>

std::string UserEstateJSONItemOrder::KeyParam1() const
{
    const std::shared_ptr<::Item> item = Item();
    return item != nullptr ? item->Name() : std::string();
}

std::string UserEstateJSONItemOrder::GenerateImage() const
{
    const std::shared_ptr<::Item> item = Item();
    return item != nullptr ? IconPathOf(item->ModelId) : UserEstateJSONOrder::GenerateImage();
}

// The entity plays no part, and later items don't count: with items 4 and 7 in the list, item 7
// gives false.
bool UserEstateJSONItemOrder::IsItemNeed(const Entity*, const ::Item* item) const
{
    const std::shared_ptr<::Item> first = Item();
    return first != nullptr && item != nullptr && first->Id == item->Id;
}

bool UserEstateJSONItemOrder::UpdateJSONData(const ServerEstateOrderData* data)
{
    const bool changed = UserEstateJSONOrder::UpdateJSONData(data);
    if (data == nullptr || !ItemIds(*data)) {
        return changed;
    }
    items = ItemsOf(*ItemIds(*data));
    return true;
}

void UserEstateJSONItemOrder::UpdateJSONDataByOther(const UserEstateJSONOrder* other)
{
    UserEstateJSONOrder::UpdateJSONDataByOther(other);
    const auto* same = dynamic_cast<const UserEstateJSONItemOrder*>(other);
    // The cast alone would accept any item kind; comparing the exact types keeps a list of items
    // to produce out of a task about items to use.
    if (same != nullptr && typeid(*same) == typeid(*this) && same->items) {
        items = same->items;
    }
}
