/*
 * Ties a walking character to the clouds and locked zones of its map. A ground tap enters at
 * OnTileClick, which filters the cell and hands it to the command controller that
 * CommandControllerFactory builds. The cell checks look up the map's components on every call, so
 * they follow components that are attached or removed later.
 */
#include "Map/Components/MapObjectStoryPersComponent.h"

#include "Map/Components/MapCloudsComponent.h"
#include "Map/Components/MapLockZonesComponent.h"
#include "Map/Components/MapObjectLockKeysComponent.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Map/MapObjectStoryFactory.h"
#include "Map/MapObjects/Pers/StoryMoveLogic.h"
#include "Map/RolePlayer/CommandControllers/StoryCommandController.h"

void MapObjectStoryPersComponent::Create()
{
    MapObjectPersComponent::Create();
    // Added once the base has set the character up; no method of this class takes the key off
    // again.
    MapObject->AddMapComponent<MapObjectLockKeysComponent>().AddKey(MapObjectStoryFactory::PERS_LOCK);
}

void MapObjectStoryPersComponent::CreateMoveLogic() { CreateMoveLogicOf<StoryMoveLogic>(); }

void MapObjectStoryPersComponent::OnTileClick(IsoCell position, TileBaseType type)
{
    StoryCommandController* controller = CommandController();
    // A tap that fails one of these tests is dropped without a message, and the commands already
    // queued are left as they are.
    if (controller != nullptr && IsPointOpened(position) && !IsPointLocked(position) && type != TileBaseType::TeleportGround) {
        controller->GoTo(position);
    }
}

std::shared_ptr<BaseCommandController> MapObjectStoryPersComponent::CommandControllerFactory()
{
    return std::make_shared<StoryCommandController>(*this);
}

StoryCommandController* MapObjectStoryPersComponent::CommandController() const
{
    // The base hands out the controller under its general type. The cast recovers the story type
    // made by the factory, and a null passes through it unchanged.
    return dynamic_cast<StoryCommandController*>(MapObjectPersComponent::CommandController());
}

bool MapObjectStoryPersComponent::IsPointOpened(IsoCell cell) const
{
    const MapBase* map = Map();
    const auto* clouds = map != nullptr ? map->GetMapComponent<MapCloudsComponent>() : nullptr;
    return clouds == nullptr || clouds->IsPointOpened(cell);
}

bool MapObjectStoryPersComponent::IsPointLocked(IsoCell cell) const
{
    const MapBase* map = Map();
    const auto* zones = map != nullptr ? map->GetMapComponent<MapLockZonesComponent>() : nullptr;
    return zones != nullptr && zones->IsPointLocked(cell);
}

IsoCell MapObjectStoryPersComponent::GetPlayerOpenedPoint() const
{
    const MapBase* map = Map();
    const auto* clouds = map != nullptr ? map->GetMapComponent<MapCloudsComponent>() : nullptr;
    return clouds != nullptr ? clouds->GetNearestOpenedPoint(*MapObject) : MapObject->Position();
}
