/*
 * Confirms a placement by writing the pose into the user object and then having the user map build
 * it from the store, and quotes a price only when the store holds none of the entity.
 */
#include "Map/Editor/MapObjectBuildFromStoreWrapper.h"

#include "Game.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Static/Entities/Entity.h"
#include "Static/Items/ItemCount.h"
#include "Static/Shop/ShopItemEntity.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapObject.h"
#include "User/MapStore/UserMapStore.h"
#include "User/UserData.h"

#include <utility>

MapObjectBuildFromStoreWrapper::MapObjectBuildFromStoreWrapper(
    ::MapObject& mapObject, std::shared_ptr<const ShopItemEntity> shopItem)
    : MapObjectEditorWrapper(mapObject), ShopItem(std::move(shopItem))
{
    Begin();
}

void MapObjectBuildFromStoreWrapper::Commit()
{
    // The base commit goes first: it writes the cell and rotation into the user object that is
    // built below.
    MapObjectEditorWrapper::Commit();
    ::MapObject* object = MapObject.Get();
    MapBase* map = Map();
    if (object != nullptr && map != nullptr && object->UserMapObject != nullptr) {
        map->UserMap().BuildMapObjectFromStore(object->UserMapObject);
    }
}

std::optional<ItemCount> MapObjectBuildFromStoreWrapper::GetPrice() const
{
    const std::shared_ptr<Entity> entity = ShopItem != nullptr ? ShopItem->Entity() : nullptr;
    const bool inStore = entity != nullptr && Game::User != nullptr && Game::User->Store != nullptr
        && Game::User->Store->GetEntityCount(*entity) >= 1;
    // A stored count of 1 gives no price; 0, or no user or store, gives the shop price.
    return inStore ? std::nullopt : PriceOf(ShopItem.get());
}
