/*
 * Gives the balloon a made-up user object so that it can stand on the map without an entry of the
 * player's own.
 */
#include "Map/MapObjects/MapObjectStoryOfferWorkshopBaloon.h"

#include "Map/MapBase.h"
#include "Static/Entities/Entity.h"
#include "User/Map/UserMapObject.h"

#include <limits>
#include <memory>
#include <string>

void MapObjectStoryOfferWorkshopBaloon::Init(IsoCell size, IsoObjectContainer* container)
{
    MapObject::Init(size, container);
    SetIsRepresentInMatrix(false);
    MapBase* map = Container();
    if (map == nullptr) {
        return;
    }
    // Needs the map's user data, hence the return above. The leading :: names the class, which the
    // member of the same name hides.
    UserMapObject = std::make_shared<::UserMapObject>(
        std::numeric_limits<int>::max(), Entity::GetFake(BALOON_MODEL_ID), &map->UserMap());
    UpdateContent();
}

void MapObjectStoryOfferWorkshopBaloon::UpdateContent() { CreateContent(std::string("Entities/") + BALOON_MODEL_ID); }

void MapObjectStoryOfferWorkshopBaloon::Destroy()
{
    if (!Disposed) {
        RemoveFromParent();
    }
}
