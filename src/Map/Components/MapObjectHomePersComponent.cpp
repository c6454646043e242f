/*
 * Sets the figure up to wander on the farm and turns taps on free tiles into runs. A walk that
 * fails for lack of a path ends in a direct placement on the cell, if the map accepts the figure
 * there.
 */
#include "Map/Components/MapObjectHomePersComponent.h"

#include "IsoEngine/IsoMovableLogic.h"
#include "IsoEngine/IsoRandomMovableLogic.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Map/MapObjects/Pers/PlayerMoveLogic.h"

#include "engine/scene/Handle.h"

void MapObjectHomePersComponent::Create()
{
    MapObjectPersComponent::Create();
    // Written after the base Create, so these values win over any it has set.
    PathLengthToPortal = HOME_PATH_LENGTH_TO_PORTAL;
    if (auto* logic = dynamic_cast<IsoRandomMovableLogic*>(MapObject->MovableLogic())) {
        logic->StayProbability = HOME_STAY_PROBABILITY;
        logic->SetIsRandomMoving(true);
    }
}

void MapObjectHomePersComponent::OnTileClick(IsoCell position, TileBaseType)
{
    MapBase* map = Map();
    if (map != nullptr && MapObject->IsTouchAvailable() && map->IsTileFree(position, MapObject) && IsMoveOnClickAvailable) {
        MoveTo(position).Done();
    }
}

engine::Promise<void> MapObjectHomePersComponent::MoveTo(IsoCell cell)
{
    if (PlayerMoveLogic* logic = MovableLogic()) {
        logic->Speed = logic->RunSpeed;
    }
    // The walk can outlast the figure, so the error handler holds a handle and never touches the
    // component.
    engine::Handle<::MapObject> owner(MapObject);
    return MapObjectPersComponent::MoveTo(cell).Catch([owner, cell](const std::exception_ptr& error) {
        ::MapObject* figure = owner.Get();
        // Any other failure is swallowed here and leaves the figure where it stopped.
        if (figure == nullptr || engine::DescribeException(error) != IsoMovableLogic::NO_PATH) {
            return;
        }
        if (MapBase* map = figure->Container(); map != nullptr && map->CanAddChild(*figure, cell)) {
            figure->SetPosition(cell, true, true);
        }
    });
}
