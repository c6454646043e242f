#include "Map/Components/MapRoadsComponent.h"

#include "Map/Components/MapPathComponent.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"

engine::Promise<void> MapRoadsComponent::ShowPlayerPathToPointReverse(MapObject& mapObject)
{
    return Map->AddMapComponent<MapPathComponent>().ShowPoint(mapObject.CenterPosition());
}
