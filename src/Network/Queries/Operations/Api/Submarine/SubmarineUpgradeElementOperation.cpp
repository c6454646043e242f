#include "Network/Queries/Operations/Api/Submarine/SubmarineUpgradeElementOperation.h"

#include <memory>

engine::json::Value SubmarineUpgradeElementRequest::Write() const { return engine::json::ToJson(*this); }

SubmarineUpgradeElementOperation::SubmarineUpgradeElementOperation(std::int32_t elementId)
{
    auto request = std::make_shared<Request>();
    request->ElementId = elementId;
    SetRequestObject(request);
}
