#include "Network/Queries/Operations/Api/Community/CommunitiesListOperation.h"

#include <memory>
#include <utility>

engine::json::Value CommunitiesListRequest::Write() const { return engine::json::ToJson(*this); }

CommunitiesListOperation::CommunitiesListOperation(std::string str, std::string langPrefix)
{
    auto request = std::make_shared<Request>();
    request->Search = std::move(str);
    request->Lang = std::move(langPrefix);
    SetRequestObject(request);
}
