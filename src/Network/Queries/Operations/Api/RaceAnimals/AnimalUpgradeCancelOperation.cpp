/*
 * Fills the shared animal-and-property request under its own action name, leaving the JSON keys to
 * that request.
 */
#include "Network/Queries/Operations/Api/RaceAnimals/AnimalUpgradeCancelOperation.h"

#include <memory>

AnimalUpgradeCancelOperation::AnimalUpgradeCancelOperation(std::int32_t id, std::int32_t type)
{
    auto request = std::make_shared<Request>("raceanimupgrcalcel");
    request->AnimalId = id;
    request->PropertyId = type;
    SetRequestObject(request);
}
