#include "Map/MapObjects/EstateRestorerCar.h"

#include "Map/MapBase.h"
#include "Static/Entities/Entity.h"
#include "User/Map/UserMapObject.h"

#include "engine/scene/GameObject.h"

#include <memory>

void EstateRestorerCar::Init(IsoCell size, IsoObjectContainer* container)
{
    MapObject::Init(size, container);
    GetGameObject().SetName("EstateRestorerCar");
    if (MapBase* map = Container()) {
        UserMapObject = std::make_shared<::UserMapObject>(-1, Entity::GetFake(MODEL_ID), &map->UserMap());
    }
    UpdateContent();
    SetPosition(DEFAULT_POSITION, true, true);
}
