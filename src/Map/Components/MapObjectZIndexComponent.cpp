/*
 * Mirrors the model's depth value into the object's additional z index from Create until Destroy.
 * The model's depth part is looked up once, in Create, so a part added later is not followed.
 */
#include "Map/Components/MapObjectZIndexComponent.h"

#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "User/Map/Components/UserMapObjectZIndexComponent.h"
#include "User/Map/UserMapObject.h"

UserMapObjectZIndexComponent* MapObjectZIndexComponent::UserZIndex() const
{
    const ::UserMapObject* model = UserMapObject();
    return model != nullptr ? model->GetUserMapComponent<UserMapObjectZIndexComponent>() : nullptr;
}

void MapObjectZIndexComponent::Create()
{
    MapObjectAbstractComponent::Create();
    if (UserMapObjectZIndexComponent* userZIndex = UserZIndex()) {
        // Destroy ends the subscription before the component goes.
        _zIndexObserver = userZIndex->ZIndex.Subscribe([this](float zIndex) { ApplyZIndex(zIndex); });
    }
}

void MapObjectZIndexComponent::Destroy()
{
    MapObjectAbstractComponent::Destroy();
    _zIndexObserver.Dispose();
}

void MapObjectZIndexComponent::ApplyZIndex(float zIndex)
{
    const MapBase* map = Map();
    // On an estate 525 becomes 525 / 500 / 1.05 = 1. Without a map the value passes unscaled, as
    // it does on other maps.
    MapObject->SetAdditionalZIndex(map != nullptr && map->IsEstate() ? zIndex / 500.0f / 1.05f : zIndex);
}
