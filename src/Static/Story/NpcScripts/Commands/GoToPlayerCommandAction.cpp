/*
 * Brings the walker to within a set distance of the current map's player. The ordinary run leaves
 * the walking to a go-to command that receives the three parameters, while the forced run finds
 * the path itself and uses only the distance. Without a player neither does anything.
 */
#include "Static/Story/NpcScripts/Commands/GoToPlayerCommandAction.h"

#include "Game.h"
#include "Map/Components/MapObjectPersComponent.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Map/MapObjects/Pers/PlayerMoveLogic.h"
#include "Map/RolePlayer/Commands/NPCGoToCommand.h"
#include "Static/Story/NpcScripts/Base/ScriptPartType.h"
#include "Static/Story/NpcScripts/NPCScripts.h"

#include <memory>

const ActionType& GoToPlayerCommandAction::Type() const { return NPCScripts::GetCommandType(TYPE); }

const std::vector<ParamValue>* GoToPlayerCommandAction::ParamValues() const
{
    static const std::vector<ParamValue> table{
        {0, "Дистанция", "5", ParamValue::ValueType::Int},
        {1, "Длина перемещения", "-1", ParamValue::ValueType::Int},
        {2, "Скорость", "-1", ParamValue::ValueType::Int},
    };
    return &table;
}

std::shared_ptr<NPCCommandBase> GoToPlayerCommandAction::commandFactory(BaseCommandController& controller)
{
    const MapBase* map = Game::Map();
    const ::MapObject* player = map != nullptr ? map->Player.Get() : nullptr;
    if (player == nullptr) {
        return nullptr;
    }
    auto command = std::make_shared<NPCGoToCommand>(controller, shared_from_this(), *player);
    command->PathCut = IntParam(0);
    command->TpLength = IntParam(1);
    command->Speed = IntParam(2);
    return command;
}

std::shared_ptr<NPCCommandBase> GoToPlayerCommandAction::forceCommandFactory(BaseCommandController& controller)
{
    const MapBase* map = Game::Map();
    const ::MapObject* player = map != nullptr ? map->Player.Get() : nullptr;
    const MapObjectPersComponent* walker = Walker(controller);
    // The forced run needs the walker's move logic for the path search; the ordinary one leaves
    // that to the command.
    const PlayerMoveLogic* logic = walker != nullptr ? walker->MovableLogic() : nullptr;
    if (player == nullptr || logic == nullptr) {
        return nullptr;
    }
    const std::optional<PathFinder::Path> path = logic->FindPath(*player);
    const int distance = IntParam(0);
    // The sign is tested before the cast, which would turn -1 into a huge number. The upper bound
    // rules out an empty path and keeps the unsigned subtraction below from wrapping; a walker
    // whose path has no more cells than the distance stays where it is.
    if (path && distance >= 0 && static_cast<std::size_t>(distance) < path->size()) {
        // Counts back from the last cell: 12 cells and distance 5 give index 12 - 1 - 5 = 6, and
        // distance 0 gives the last cell.
        PutWalker(controller, (*path)[path->size() - 1 - static_cast<std::size_t>(distance)]);
    }
    return nullptr;
}
