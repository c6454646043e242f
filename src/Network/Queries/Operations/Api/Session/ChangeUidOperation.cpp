#include "Network/Queries/Operations/Api/Session/ChangeUidOperation.h"

#include <memory>
#include <utility>

engine::json::Value ChangeUidRequest::Write() const { return engine::json::ToJson(*this); }

ChangeUidOperation::ChangeUidOperation(std::string oldUid, std::string network)
{
    auto request = std::make_shared<Request>();
    request->old_uid = std::move(oldUid);
    request->nsn = std::move(network);
    SetRequestObject(request);
}
