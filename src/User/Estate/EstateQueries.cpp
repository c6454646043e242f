/*
 * Chooses an operation factory by the map's area and queues the operation it builds.
 */
#include "User/Estate/EstateQueries.h"

#include "Game.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/IOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Static/Areas/Area.h"
#include "User/Map/UserMap.h"

#include <exception>

void EstateQueries::Send(const UserMap* map, const Make& first, const Make& second)
{
    if (map == nullptr || Game::Network == nullptr || Game::Network->QueryManager == nullptr) {
        return;
    }
    const ::Area& area = map->Area();
    // Only the chosen factory is called, and only once the area has matched, so no operation is
    // built for other areas.
    const Make* make = area.IsEstate() ? &first : area.IsEstate2() ? &second : nullptr;
    if (make == nullptr) {
        return;
    }
    // The empty handler drops a failed request, so the caller is not told of it.
    Game::Network->QueryManager->MultiRequestNotFarmEditor((*make)(area.Id)).Catch([](const std::exception_ptr&) {});
}
