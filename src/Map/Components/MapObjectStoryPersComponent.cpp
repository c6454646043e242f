#include "Map/Components/MapObjectStoryPersComponent.h"

#include "Map/Components/MapCloudsComponent.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "User/Map/Components/UserMapObjectAbstractPersComponent.h"
#include "User/Map/UserMapObject.h"

void MapObjectStoryPersComponent::Create()
{
    MapObjectPersComponent::Create();
    if (const ::UserMapObject* model = UserMapObject()) {
        ApplyCharacter(*model);
    }
}

void MapObjectStoryPersComponent::UpdateByUserMapObject(const ::UserMapObject& userMapObject)
{
    MapObjectPersComponent::UpdateByUserMapObject(userMapObject);
    ApplyCharacter(userMapObject);
}

void MapObjectStoryPersComponent::ApplyCharacter(const ::UserMapObject& userMapObject) const
{
    const auto* character = userMapObject.GetUserMapComponent<UserMapObjectAbstractPersComponent>();
    if (character == nullptr || MapObject == nullptr) {
        return;
    }
    MapObject->AvailableTiles = character->AvailableTiles();
    MapObject->SetIsRepresentInMatrix(character->IsRepresentInMatrix());
}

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
