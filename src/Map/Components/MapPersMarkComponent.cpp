/*
 * Copies the cell of the map object it belongs to into the map model's location settings whenever
 * that object reports a new position. The subscription taken in Create drives this, and nothing is
 * written when there is no map.
 */
#include "Map/Components/MapPersMarkComponent.h"

#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "User/Map/Components/StaticComponents/UserMapLocationStatic.h"
#include "User/Map/UserMap.h"

void MapPersMarkComponent::Create()
{
    MapObjectAbstractComponent::Create();
    _positionListener = MapObject->OnChangePositionEvent.Subscribe([this] { OnOnChangePosition(); });
}

void MapPersMarkComponent::Destroy()
{
    // Ended before the base teardown, so a position change cannot reach a half torn down
    // component.
    _positionListener.Dispose();
    MapObjectAbstractComponent::Destroy();
}

UserMapLocationStatic* MapPersMarkComponent::Static() const
{
    MapBase* map = Map();
    return map != nullptr ? &map->UserMap().AddMapComponent<UserMapLocationStatic>() : nullptr;
}

void MapPersMarkComponent::OnOnChangePosition() const
{
    if (UserMapLocationStatic* location = Static()) {
        const IsoCell cell = MapObject->Position();
        location->StartPosition = {cell.x, cell.y};
    }
}
