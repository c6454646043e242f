/*
 * Derives an entity task's name parameter, description, picture and icon from the first entity of
 * its list. They ask the virtual Entity() each time, so a subclass that overrides it changes them
 * together. With no entity the name parameter is empty and the rest comes from the base kind.
 */
#include "User/EstateOrders/UserEstateJSONEntityOrder.h"

#include "Network/Queries/ServerObjects/EstateOrders/ServerEstateOrderData.h"
#include "Static/Entities/Entity.h"

std::string UserEstateJSONEntityOrder::KeyParam1() const
{
    const std::shared_ptr<::Entity> entity = Entity();
    return entity != nullptr ? entity->Name() : std::string();
}

std::string UserEstateJSONEntityOrder::GenerateDesc() const
{
    const std::shared_ptr<::Entity> entity = Entity();
    return entity != nullptr ? entity->Name() : UserEstateJSONOrder::GenerateDesc();
}

std::string UserEstateJSONEntityOrder::GenerateImage() const
{
    const std::shared_ptr<::Entity> entity = Entity();
    return entity != nullptr ? IconPathOf(entity->ModelId) : UserEstateJSONOrder::GenerateImage();
}

bool UserEstateJSONEntityOrder::UpdateJSONData(const ServerEstateOrderData* data)
{
    const bool changed = UserEstateJSONOrder::UpdateJSONData(data);
    if (data == nullptr || !data->Entities) {
        return changed;
    }
    // The list is replaced as a whole and reported as changed without a comparison, so the same
    // ids sent twice give true twice.
    _entities = EntitiesOf(*data->Entities);
    return true;
}

void UserEstateJSONEntityOrder::UpdateJSONDataByOther(const UserEstateJSONOrder* other)
{
    UserEstateJSONOrder::UpdateJSONDataByOther(other);
    const auto* same = dynamic_cast<const UserEstateJSONEntityOrder*>(other);
    // The cast also accepts subclasses, so an add-object task can hand over its list.
    if (same != nullptr && same->_entities) {
        _entities = same->_entities;
    }
}

void UserEstateJSONEntityOrder::GetIcon(engine::Image& image) const
{
    const std::shared_ptr<::Entity> entity = Entity();
    if (entity == nullptr) {
        UserEstateJSONOrder::GetIcon(image);
        return;
    }
    // The entity is shown even when the order has its own img, unlike in GetItemIcon, which
    // prefers that picture.
    ShowEntityIcon(image, *entity);
}
