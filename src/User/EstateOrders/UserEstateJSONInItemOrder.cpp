#include "User/EstateOrders/UserEstateJSONInItemOrder.h"

#include "Network/Queries/ServerObjects/EstateOrders/ServerEstateOrderData.h"
#include "Static/Entities/EntityProduction.h"
#include "Static/Items/Item.h"

std::shared_ptr<Item> UserEstateJSONInItemOrder::Item() const { return FirstOf(items); }

std::string UserEstateJSONInItemOrder::KeyParam1() const
{
    const std::shared_ptr<::Item> item = Item();
    return item != nullptr ? item->Name() : std::string();
}

std::string UserEstateJSONInItemOrder::GenerateDesc() const
{
    const std::shared_ptr<::Item> item = Item();
    return item != nullptr ? item->GetDescWhereCanGet() : UserEstateJSONOrder::GenerateDesc();
}

std::string UserEstateJSONInItemOrder::GenerateImage() const
{
    const std::shared_ptr<::Item> item = Item();
    return item != nullptr ? IconPathOf(item->ModelId) : UserEstateJSONOrder::GenerateImage();
}

bool UserEstateJSONInItemOrder::IsItemNeed(const Entity*, const ::Item* item) const
{
    const std::shared_ptr<::Item> first = Item();
    return first != nullptr && item != nullptr && first->Id == item->Id;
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
    const std::shared_ptr<EntityProduction> building = item->FindWhereCanUse();
    if (building == nullptr) {
        return false;
    }
    GoHomeThen([building] { EstateOrderStarts::Instance().ShowBuilding(*building); });
    return true;
}

bool UserEstateJSONInItemOrder::UpdateJSONData(const ServerEstateOrderData* data)
{
    const bool changed = UserEstateJSONOrder::UpdateJSONData(data);
    if (data == nullptr || !data->Items) {
        return changed;
    }
    items = ItemsOf(*data->Items);
    return true;
}

void UserEstateJSONInItemOrder::UpdateJSONDataByOther(const UserEstateJSONOrder* other)
{
    UserEstateJSONOrder::UpdateJSONDataByOther(other);
    const auto* same = dynamic_cast<const UserEstateJSONInItemOrder*>(other);
    if (same != nullptr && same->items) {
        items = same->items;
    }
}
