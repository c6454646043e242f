/*
 * Gives the dynamite its placement rules, a placeholder model and its art, then lowers that art
 * once it is set.
 */
#include "Map/MapObjects/MapObjectDynamite.h"

#include "Map/MapBase.h"
#include "Static/Entities/Entity.h"
#include "User/Map/UserMapObject.h"

#include "engine/scene/GameObject.h"

#include <limits>
#include <memory>

void MapObjectDynamite::Init(IsoCell size, IsoObjectContainer* container)
{
    MapObject::Init(size, container);
    AvailableTiles = std::vector<TileBaseType>{TileBaseType::Ground};
    SetIsRepresentInMatrix(false);
    auto* map = dynamic_cast<MapBase*>(container);
    // In a container that is no map the placement rules still hold, but neither model nor content
    // is made.
    if (map == nullptr) {
        return;
    }
    UserMapObject = std::make_shared<::UserMapObject>(std::numeric_limits<int>::max(), Entity::GetFake(), &map->UserMap());
    CreateContent(EXPLODE_CONTENT);
}

void MapObjectDynamite::SetContent(engine::GameObject* content)
{
    MapObject::SetContent(content);
    const IsoObjectContainer* container = IsoObject::Container();
    if (content != nullptr && container != nullptr && container->TileMatrix != nullptr) {
        // With a cell height of 2 the art's local y becomes -1. The position is set, not added to,
        // so setting content again does not lower it further.
        content->GetTransform().SetLocalPosition({0.0f, -0.5f * container->TileMatrix->CellSize().y, 0.0f});
    }
}
