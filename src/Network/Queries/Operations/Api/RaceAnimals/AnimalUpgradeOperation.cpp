/*
 * Differs from the cancel operation only in the action name; the request type and the way it is
 * filled are the same.
 */
#include "Network/Queries/Operations/Api/RaceAnimals/AnimalUpgradeOperation.h"

#include <memory>

AnimalUpgradeOperation::AnimalUpgradeOperation(std::int32_t id, std::int32_t type)
{
    auto request = std::make_shared<Request>("raceanimupgr");
    request->AnimalId = id;
    request->PropertyId = type;
    SetRequestObject(request);
}
