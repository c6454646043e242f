#include "Map/Components/MapObjectStoryPersComponent.h"

#include "Map/Components/MapCloudsComponent.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"

std::optional<IsoCell> MapObjectStoryPersComponent::GetPlayerOpenedPoint() const
{
    const MapBase* map = MapObject != nullptr ? MapObject->Container() : nullptr;
    if (map == nullptr) {
        return std::nullopt;
    }
    const MapCloudsComponent* clouds = map->GetMapComponent<MapCloudsComponent>();
    for (IsoCell cell : map->GetAvailablePositions(*MapObject, MapObject->Position(), false, false)) {
        if (clouds == nullptr || clouds->IsPointOpened(cell)) {
            return cell;
        }
    }
    return std::nullopt;
}
