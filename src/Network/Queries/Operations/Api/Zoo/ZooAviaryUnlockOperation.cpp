/*
 * Sends "zoounlock" with the animal id in the shared zoo request.
 */
#include "Network/Queries/Operations/Api/Zoo/ZooAviaryUnlockOperation.h"

#include <memory>

ZooAviaryUnlockOperation::ZooAviaryUnlockOperation(std::int32_t animalId)
{
    auto request = std::make_shared<Request>("zoounlock");
    request->Id = animalId;
    SetRequestObject(request);
}
