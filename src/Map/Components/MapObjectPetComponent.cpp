#include "Map/Components/MapObjectPetComponent.h"

#include "Core/TileBaseType.h"
#include "IsoEngine/IsoObjectContainer.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Map/MapObjects/PetMovableLogic.h"
#include "User/Map/UserMapObject.h"

#include <vector>

PetMovableLogic* MapObjectPetComponent::GetPetMovableLogic() const
{
    return _isSetUp ? dynamic_cast<PetMovableLogic*>(MapObject->MovableLogic()) : nullptr;
}

void MapObjectPetComponent::Create()
{
    MapObjectAbstractComponent::Create();
    if (UserMapObject() != nullptr) {
        SetUp();
    }
}

void MapObjectPetComponent::SetUp()
{
    const ::UserMapObject* model = UserMapObject();
    if (_isSetUp || model == nullptr || MapObject->Container() == nullptr) {
        return;
    }
    _isSetUp = true;
    auto logic = std::make_unique<PetMovableLogic>(model->Entity, true);
    PetMovableLogic& walk = *logic;
    MapObject->SetMovableLogic(std::move(logic));
    MapObject->AvailableTiles = std::vector<TileBaseType>{TileBaseType::Road};
    MapObject->SetIsRepresentInMatrix(false);
    Place(walk);
    walk.SetIsRandomMoving(true);
}

void MapObjectPetComponent::Place(PetMovableLogic& logic) const
{
    const IsoObjectContainer* container = MapObject->Container();
    if (container->CanAddChild(*MapObject, MapObject->Position())) {
        return;
    }
    if (!logic.SetRandomPosition(MapObject->Position(), true, true)) {
        const std::vector<IsoCell> start(START_CELLS.begin(), START_CELLS.end());
        logic.SetRandomPosition(start, true, true, nullptr, true);
    }
}
