/*
 * Merges changes of the object's position, showing and cloud availability into one light-change
 * event; listeners then ask for the position and the active state again. Init looks the cloud
 * component up once, so that component has to be attached before it.
 */
#include "Map/Components/MapObjectLightComponent.h"

#include "Map/Components/MapObjectUnderCloudComponent.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"

void MapObjectLightComponent::Init()
{
    // Lets Init run again without a former cloud subscription staying on when that component is no
    // longer there.
    DisposeSubscriptions();
    underCloud = MapObject->GetMapComponent<MapObjectUnderCloudComponent>();
    if (underCloud != nullptr) {
        underCloudSub = underCloud->IsAvailable.Subscribe([this](const bool&) { OnChangePoint(); });
    }
    _positionSub = MapObject->OnChangePositionEvent.Subscribe([this] { OnChangePoint(); });
    _shownSub = MapObject->IsShowedChanged.Subscribe([this] { OnChangePoint(); });
}

void MapObjectLightComponent::Destroy()
{
    DisposeSubscriptions();
    MapObjectAbstractComponent::Destroy();
}

void MapObjectLightComponent::DisposeSubscriptions()
{
    underCloudSub.Dispose();
    _positionSub.Dispose();
    _shownSub.Dispose();
}

engine::Vector3 MapObjectLightComponent::LightPosition() const
{
    const auto* matrix = MapObject->Container() != nullptr ? MapObject->Container()->TileMatrix.get() : nullptr;
    // Without a map or tile matrix the object's own world position stands in for the cell centre.
    return matrix != nullptr ? matrix->GetCellCenterWorld(MapObject->CenterPosition()) : MapObject->WorldPosition();
}

bool MapObjectLightComponent::IsActive() const
{
    if (!MapObject->IsShowed() || MapObject->Content() == nullptr) {
        return false;
    }
    return underCloud == nullptr || underCloud->IsAvailable.Value();
}
