#include "Network/Queries/Operations/Api/Friends/AddNeighboursSlotOperation.h"

#include <memory>

engine::json::Value AddNeighboursSlotRequest::Write() const { return engine::json::ToJson(*this); }

AddNeighboursSlotOperation::AddNeighboursSlotOperation(std::int32_t k)
{
    auto request = std::make_shared<Request>();
    request->K = k;
    SetRequestObject(request);
}
