/*
 * Puts the community's id into the shared id request under the command for asking to join.
 */
#include "Network/Queries/Operations/Api/Community/CommunityRequestOperation.h"

#include <memory>
#include <utility>

CommunityRequestOperation::CommunityRequestOperation(std::string id)
{
    auto request = std::make_shared<Request>("cmmntsndrqst");
    request->CommunityId = std::move(id);
    SetRequestObject(request);
}
