/*
 * Reads the shown map anew on each run and tests its id against the bounds kept by the base rule.
 */
#include "User/ActionsByRules/Rules/UserABRAreaRule.h"

#include "Game.h"
#include "Map/MapBase.h"

engine::Promise<void> UserABRAreaRule::Execute()
{
    MapBase* map = Game::Map();
    if (map == nullptr) {
        return FailAfter(WAIT_TIME, "No map");
    }
    return PassedWhen(InRange(map->Id()), "Area out of range");
}
