/*
 * Looks up its object on the current map at each call, then builds a walking command to it or,
 * when forced, moves the walker at once. The end point is worked out from the tiles around the
 * object without a path search, so the walker may stop on a different cell.
 */
#include "Static/Story/NpcScripts/Commands/GoToObjectCommandAction.h"

#include "Game.h"
#include "IsoEngine/IsoTileMatrixAbstract.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Map/RolePlayer/Commands/NPCGoToCommand.h"
#include "Static/Story/NpcScripts/Base/ScriptPartType.h"
#include "Static/Story/NpcScripts/NPCScripts.h"

#include <memory>

const ActionType& GoToObjectCommandAction::Type() const { return NPCScripts::GetCommandType(TYPE); }

std::shared_ptr<NPCCommandBase> GoToObjectCommandAction::commandFactory(BaseCommandController& controller)
{
    const ::MapObject* target = MapObject();
    return target != nullptr ? std::make_shared<NPCGoToCommand>(controller, shared_from_this(), *target) : nullptr;
}

std::shared_ptr<NPCCommandBase> GoToObjectCommandAction::forceCommandFactory(BaseCommandController& controller)
{
    if (const ::MapObject* target = MapObject()) {
        PutWalkerOnPathTo(controller, *target);
    }
    // The move is already done, so there is no command to hand back.
    return nullptr;
}

IsoCell GoToObjectCommandAction::EndPoint() const
{
    const ::MapObject* target = MapObject();
    const MapBase* map = Game::Map();
    if (target == nullptr || map == nullptr || map->TileMatrix == nullptr) {
        return {0, 0};
    }
    // Takes the first free cell in the order the object lists them, not the one nearest to the
    // walker.
    for (const IsoCell cell : target->AllInsidePoints(1)) {
        if (!map->TileMatrix->IsTileWithObjects(cell)) {
            return cell;
        }
    }
    // Also the result when all the cells around the object are occupied.
    return {0, 0};
}
