#include "Map/MapObjectEstateFactory.h"

#include "GameLogger.h"
#include "Map/Components/MapObjectPersComponent.h"
#include "Map/Components/MapObjectScaleComponent.h"
#include "Map/Components/MapObjectZIndexComponent.h"
#include "Map/MapBase.h"
#include "Map/MapObjects/MapObjectEstate.h"
#include "Static/Entities/Entity.h"
#include "User/Map/Components/UserMapBindObjectComponent.h"
#include "User/Map/Components/UserMapObjectAbstractPersComponent.h"
#include "User/Map/Components/UserMapObjectZIndexComponent.h"
#include "User/Map/UserMapObject.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapObjectEstate.h"

#include <string>

MapObject* MapObjectEstateFactory::Create(const std::shared_ptr<UserMapObject>& userMapObject)
{
    const auto* binding = userMapObject != nullptr ? userMapObject->GetUserMapComponent<UserMapBindObjectComponent>() : nullptr;
    if (binding == nullptr) {
        auto estate = std::dynamic_pointer_cast<UserMapObjectEstate>(userMapObject);
        return estate != nullptr ? CreateEstateObject(estate) : MapObjectFactory::Create(userMapObject);
    }
    const std::shared_ptr<UserMapObject> bound = binding->UserMapObject();
    MapObject* shown = bound != nullptr ? Create(bound) : nullptr;
    if (shown == nullptr) {
        return nullptr;
    }
    shown->SetPosition({userMapObject->Position().x, userMapObject->Position().y}, true, true);
    shown->AddMapComponent<MapObjectScaleComponent>().AddBindMapObject(userMapObject);
    return shown;
}

MapObject* MapObjectEstateFactory::CreateEstateObject(const std::shared_ptr<UserMapObjectEstate>& userMapObject)
{
    const Entity* entity = userMapObject->Entity.get();
    if (entity == nullptr) {
        GameLogger::warning("No entity for object id = " + std::to_string(userMapObject->Id));
        return nullptr;
    }
    auto& mapObject = Map.CreateIsoObject<MapObjectEstate>({entity->SizeX(), entity->SizeY()});
    mapObject.SceneClass = "MapObjectEstate";
    mapObject.AvailableTiles = entity->GetAvailableTiles();
    mapObject.UpdateByUserMapObject(userMapObject, true, false);
    mapObject.AddMapComponent<MapObjectScaleComponent>();
    if (userMapObject->GetUserMapComponent<UserMapObjectZIndexComponent>() != nullptr) {
        mapObject.AddMapComponent<MapObjectZIndexComponent>();
    }
    // Inhabitants come alive on the player's own estate only.
    if (Map.UserMap().IsOwnerCurrent() && userMapObject->GetUserMapComponent<UserMapObjectAbstractPersComponent>() != nullptr) {
        mapObject.AddMapComponent<MapObjectPersComponent>();
    }
    mapObject.UpdateContent();
    return &mapObject;
}
