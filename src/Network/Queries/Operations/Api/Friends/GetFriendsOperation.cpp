#include "Network/Queries/Operations/Api/Friends/GetFriendsOperation.h"

#include <memory>
#include <utility>

engine::json::Value GetFriendsRequest::Write() const { return engine::json::ToJson(*this); }

GetFriendsOperation::GetFriendsOperation(std::vector<std::string> nghbrs)
{
    auto request = std::make_shared<Request>();
    request->nghbrs = std::move(nghbrs);
    SetRequestObject(request);
}
