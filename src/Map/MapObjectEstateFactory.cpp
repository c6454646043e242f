#include "Map/MapObjectEstateFactory.h"

#include "Map/Components/MapObjectScaleComponent.h"
#include "Map/MapObject.h"
#include "User/Map/Components/UserMapBindObjectComponent.h"
#include "User/Map/UserMapObject.h"

MapObject* MapObjectEstateFactory::Create(const std::shared_ptr<UserMapObject>& userMapObject)
{
    const auto* binding = userMapObject != nullptr ? userMapObject->GetUserMapComponent<UserMapBindObjectComponent>() : nullptr;
    if (binding == nullptr) {
        return MapObjectFactory::Create(userMapObject);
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
