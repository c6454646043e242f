/*
 * Moves the id into a CommunityIdRequest named "cmmntinfo" and hands it to the base.
 */
#include "Network/Queries/Operations/Api/Community/CommunityInfoOperation.h"

#include <memory>
#include <utility>

CommunityInfoOperation::CommunityInfoOperation(std::string id)
{
    auto request = std::make_shared<Request>("cmmntinfo");
    request->CommunityId = std::move(id);
    SetRequestObject(request);
}
