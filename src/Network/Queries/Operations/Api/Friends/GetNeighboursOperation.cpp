#include "Network/Queries/Operations/Api/Friends/GetNeighboursOperation.h"

#include <memory>
#include <utility>

engine::json::Value GetNeighboursRequest::Write() const { return engine::json::ToJson(*this); }

GetNeighboursOperation::GetNeighboursOperation(std::vector<std::string> nghbrs)
{
    auto request = std::make_shared<Request>();
    request->nghbrs = std::move(nghbrs);
    SetRequestObject(request);
}
