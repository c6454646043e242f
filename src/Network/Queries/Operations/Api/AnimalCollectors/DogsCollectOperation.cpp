/*
 * Builds the same request type as DogsBuyOperation; the command name "dogstruffels" is what makes
 * it a collect.
 */
#include "Network/Queries/Operations/Api/AnimalCollectors/DogsCollectOperation.h"

#include <memory>

DogsCollectOperation::DogsCollectOperation(std::int32_t mapId)
{
    auto request = std::make_shared<Request>("dogstruffels");
    request->AreaId = mapId;
    SetRequestObject(request);
}
