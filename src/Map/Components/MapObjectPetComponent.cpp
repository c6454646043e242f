/*
 * Sets a pet up once and finds it a cell. Create, UpdateByUserMapObject and UpdateAfterContent all
 * lead to Init, because the model and the container may arrive in either order; the first call
 * that finds both does the work. Init then calls SetPosition, which falls back from the present
 * cell to the nearest fitting one and last to a random one.
 */
#include "Map/Components/MapObjectPetComponent.h"

#include "Core/TileBaseType.h"
#include "IsoEngine/IsoObjectContainer.h"
#include "IsoEngine/PathFinder.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Map/MapObjects/PetMovableLogic.h"
#include "User/Map/UserMapObject.h"
#include "Utils/Utils.h"

#include <vector>

PetMovableLogic* MapObjectPetComponent::GetPetMovableLogic() const
{
    return dynamic_cast<PetMovableLogic*>(MapObject->MovableLogic());
}

void MapObjectPetComponent::Create()
{
    MapObjectAbstractComponent::Create();
    // Attached after the model came: the object's update has already run.
    if (UserMapObject() != nullptr) {
        Init();
    }
}

void MapObjectPetComponent::UpdateByUserMapObject(const ::UserMapObject& userMapObject)
{
    MapObjectAbstractComponent::UpdateByUserMapObject(userMapObject);
    if (UserMapObject() != nullptr) {
        Init();
    }
}

void MapObjectPetComponent::UpdateAfterContent()
{
    if (!_inited) {
        Init();
    }
    MapObjectAbstractComponent::UpdateAfterContent();
}

void MapObjectPetComponent::Init()
{
    const ::UserMapObject* model = UserMapObject();
    // Leaving here does not set _inited, so a call that came too early is simply repeated by a
    // later one.
    if (_inited || model == nullptr || MapObject->Container() == nullptr) {
        return;
    }
    auto logic = std::make_unique<PetMovableLogic>(model->Entity, true);
    // Taken before the move, which empties the unique pointer; the object owns the walk from then
    // on.
    PetMovableLogic& walk = *logic;
    MapObject->SetMovableLogic(std::move(logic));
    walk.SetIsRandomMoving(true);
    MapObject->AvailableTiles = std::vector<TileBaseType>{TileBaseType::Road};
    MapObject->SetIsRepresentInMatrix(false);
    SetPosition();
    _inited = true;
}

void MapObjectPetComponent::SetPosition()
{
    const IsoCell current = MapObject->Position();
    // A pet at {67, 88} skips both checks and goes straight to a random cell.
    if (current != PET_BASE_POSITION) {
        if (MapObject->Container()->CanAddChild(*MapObject, current)) {
            return;
        }
        if (const std::optional<IsoCell> closest = GetClosestPointToStay(current)) {
            MapObject->SetPosition(*closest, true, true);
            return;
        }
    }
    SetRandomPosition();
}

void MapObjectPetComponent::SetRandomPosition()
{
    // For example, {25, 46} plus the offset {-4, 14} gives cell {21, 60}.
    MapObject->SetPosition(Utils::RandomElement(RAND_POSES) + randPosesOffset, true, true);
}

std::optional<IsoCell> MapObjectPetComponent::GetClosestPointToStay(IsoCell start) const
{
    const IsoObjectContainer* container = MapObject->Container();
    const IsoTileMatrixAbstract* matrix = container->TileMatrix.get();
    std::optional<IsoCell> found;
    PathFinder::getWave(
        start,
        [&](IsoCell cell, int) {
            // Once a cell is found all further ones are refused, so the first fit is kept.
            if (found.has_value() || matrix == nullptr || !matrix->IsTileExist(cell)) {
                return false;
            }
            if (container->CanAddChild(*MapObject, cell)) {
                found = cell;
            }
            return true;
        },
        true);
    return found;
}
