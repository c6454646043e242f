#include "Network/Queries/Operations/Api/StaticData/StaticDataOperation.h"

#include "Network/Queries/Operations/Api/StaticData/GetFilesRequest.h"

#include <memory>

engine::json::Value StaticDataRequest::Write() const { return engine::json::ToJson(*this); }

StaticDataOperation::StaticDataOperation(const std::vector<std::string>& files)
{
    auto request = std::make_shared<Request>();
    request->files = GetFilesRequest::Ask(files);
    SetRequestObject(request);
}
