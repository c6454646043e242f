/*
 * Adds a shadow flag to the shared camera record, and builds a region's lock picture path and name
 * key from the catalogue id and the region number. Both strings are made anew on each call, so
 * they follow a later change of region or location settings.
 */
#include "User/Estate/UserMapEstateRegionComponent.h"

#include "Network/Queries/ServerObjects/Map/ServerUserMapObject.h"
#include "Static/Areas/Area.h"
#include "User/Map/Components/StaticComponents/UserMapLocationStatic.h"
#include "User/Map/UserMap.h"
#include "Utils/Utils.h"

void UserMapEstateRegionComponent::Update(const ServerUserMapObject& objData)
{
    UserMapEstateCameraComponent::Update(objData);
    if (objData.NeedShadow) {
        ShowShadow = *objData.NeedShadow;
    }
}

void UserMapEstateRegionComponent::ToObject(ServerUserMapObject& objData) const
{
    UserMapEstateCameraComponent::ToObject(objData);
    // Only the off state is written: the flag starts as true, and Update leaves it alone when the
    // record has no value.
    if (!ShowShadow) {
        objData.NeedShadow = false;
    }
}

UserMapLocationStatic* UserMapEstateRegionComponent::Static() const
{
    const ::UserMap* map = UserMap();
    return map != nullptr ? map->GetUserMapComponent<UserMapLocationStatic>() : nullptr;
}

int UserMapEstateRegionComponent::CatalogId() const
{
    if (const UserMapLocationStatic* location = Static()) {
        return location->CatalogID();
    }
    const ::UserMap* map = UserMap();
    return map != nullptr ? map->Area().Id : 0;
}

std::string UserMapEstateRegionComponent::LockImagePath() const
{
    // Catalogue id 3 and region 2 give "img/estate2/regions/3/2".
    return std::string(IMAGE_PATH) + "/" + std::to_string(CatalogId()) + "/" + std::to_string(Region);
}

std::string UserMapEstateRegionComponent::LocationName() const
{
    return Utils::Localize("estate_region_" + std::to_string(CatalogId()) + "_" + std::to_string(Region));
}
