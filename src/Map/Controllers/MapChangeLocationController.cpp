#include "Map/Controllers/MapChangeLocationController.h"

#include "Game.h"
#include "GameLogger.h"

#include <string>

void MapChangeLocationController::GoToLocation(int areaId, const UserData* user)
{
    Game* game = Game::Instance();
    if (game == nullptr) {
        GameLogger::warning("No game to go to location " + std::to_string(areaId));
        return;
    }
    game->LoadMap(areaId, user).Catch([areaId](const std::exception_ptr& error) {
        GameLogger::warning("Going to location " + std::to_string(areaId) + " failed: " + engine::DescribeException(error));
    });
}
