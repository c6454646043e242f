/*
 * Wraps ready request records into one batch record and installs it as the operation's request.
 */
#include "Network/Queries/Operations/MultiRequestOperation.h"

#include <utility>

MultiRequestOperation::MultiRequestOperation(std::vector<std::shared_ptr<BaseRequest>> requests)
{
    auto request = std::make_shared<BaseApiMultiRequest>();
    request->requests = std::move(requests);
    SetRequestObject(request);
}
