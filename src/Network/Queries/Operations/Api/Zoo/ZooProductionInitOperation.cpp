/*
 * Sends "zooprodinit" with the given id in the shared zoo request.
 */
#include "Network/Queries/Operations/Api/Zoo/ZooProductionInitOperation.h"

#include <memory>

ZooProductionInitOperation::ZooProductionInitOperation(std::int32_t id)
{
    auto request = std::make_shared<Request>("zooprodinit");
    request->Id = id;
    SetRequestObject(request);
}
