#include "User/EstateOrders/UserEstateJSONOutItemOrder.h"

#include "Network/Queries/ServerObjects/EstateOrders/ServerEstateOrderData.h"
#include "Static/Items/Item.h"

std::shared_ptr<Item> UserEstateJSONOutItemOrder::Item() const { return FirstOf(items); }

std::string UserEstateJSONOutItemOrder::KeyParam1() const
{
    const std::shared_ptr<::Item> item = Item();
    return item != nullptr ? item->Name() : std::string();
}

std::string UserEstateJSONOutItemOrder::GenerateDesc() const
{
    const std::shared_ptr<::Item> item = Item();
    return item != nullptr ? item->GetDescription(true) : UserEstateJSONOrder::GenerateDesc();
}

std::string UserEstateJSONOutItemOrder::GenerateImage() const
{
    const std::shared_ptr<::Item> item = Item();
    return item != nullptr ? IconPathOf(item->ModelId) : UserEstateJSONOrder::GenerateImage();
}

bool UserEstateJSONOutItemOrder::IsItemNeed(const Entity*, const ::Item* item) const
{
    const std::shared_ptr<::Item> first = Item();
    return first != nullptr && item != nullptr && first->Id == item->Id;
}

bool UserEstateJSONOutItemOrder::GetStarted()
{
    const std::shared_ptr<::Item> item = Item();
    if (item == nullptr) {
        return false;
    }
    EstateOrderStarts::Instance().FastSearch(item, true);
    return true;
}

bool UserEstateJSONOutItemOrder::UpdateJSONData(const ServerEstateOrderData* data)
{
    const bool changed = UserEstateJSONOrder::UpdateJSONData(data);
    if (data == nullptr || !data->OutItems) {
        return changed;
    }
    items = ItemsOf(*data->OutItems);
    return true;
}

void UserEstateJSONOutItemOrder::UpdateJSONDataByOther(const UserEstateJSONOrder* other)
{
    UserEstateJSONOrder::UpdateJSONDataByOther(other);
    const auto* same = dynamic_cast<const UserEstateJSONOutItemOrder*>(other);
    if (same != nullptr && same->items) {
        items = same->items;
    }
}
