/*
 * Confirms a purchase by writing the object's pose into its user object and then passing that
 * object, with the shop item, to the user map to build.
 */
#include "Map/Editor/MapObjectBuildWrapper.h"

#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Static/Items/ItemCount.h"
#include "Static/Shop/ShopItemEntity.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapObject.h"

#include <utility>

MapObjectBuildWrapper::MapObjectBuildWrapper(::MapObject& mapObject, std::shared_ptr<const ShopItemEntity> shopItem)
    : MapObjectEditorWrapper(mapObject), ShopItem(std::move(shopItem))
{
    Begin();
}

void MapObjectBuildWrapper::Commit()
{
    // Runs before the build call so that the user object already carries its final cell and
    // rotation.
    MapObjectEditorWrapper::Commit();
    ::MapObject* object = MapObject.Get();
    MapBase* map = Map();
    if (object != nullptr && map != nullptr && object->UserMapObject != nullptr && ShopItem != nullptr) {
        map->UserMap().BuildMapObject(object->UserMapObject, *ShopItem);
    }
}

std::optional<ItemCount> MapObjectBuildWrapper::GetPrice() const
{
    return PriceOf(ShopItem.get());
}
