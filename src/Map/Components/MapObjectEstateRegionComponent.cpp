/*
 * Reads the region number from the model's UserMapEstateRegionComponent, with 0 standing for a
 * missing model or component.
 */
#include "Map/Components/MapObjectEstateRegionComponent.h"

#include "User/Estate/UserMapEstateRegionComponent.h"
#include "User/Map/UserMapObject.h"

int MapObjectEstateRegionComponent::GetRegion() const
{
    const ::UserMapObject* model = UserMapObject();
    const auto* region = model != nullptr ? model->GetUserMapComponent<UserMapEstateRegionComponent>() : nullptr;
    return region != nullptr ? region->Region : 0;
}
