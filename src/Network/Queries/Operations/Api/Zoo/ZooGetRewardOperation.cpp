/*
 * Sends "zoorwrd" with the animal id in the shared zoo request.
 */
#include "Network/Queries/Operations/Api/Zoo/ZooGetRewardOperation.h"

#include <memory>

ZooGetRewardOperation::ZooGetRewardOperation(std::int32_t animalId)
{
    auto request = std::make_shared<Request>("zoorwrd");
    request->Id = animalId;
    SetRequestObject(request);
}
