#include "Map/Components/MapObjectBeagleComponent.h"

#include "Map/MapObject.h"
#include "Map/MapObjects/Pers/BeagleMoveLogic.h"
#include "User/Map/Components/UserMapObjectAbstractPersComponent.h"

#include <memory>

void MapObjectBeagleComponent::CreateMoveLogic()
{
    if (const UserMapObjectAbstractPersComponent* model = UserComponent()) {
        MapObject->SetMovableLogic(std::make_unique<::BeagleMoveLogic>(model->Speed(), static_cast<float>(model->RunSpeed())));
    }
}

::BeagleMoveLogic* MapObjectBeagleComponent::BeagleMoveLogic() const
{
    return MapObject != nullptr ? dynamic_cast<::BeagleMoveLogic*>(MapObject->MovableLogic()) : nullptr;
}
