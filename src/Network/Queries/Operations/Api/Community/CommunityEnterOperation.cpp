/*
 * Moves the id into a CommunityIdRequest named "cmmntenter" and hands it to the base.
 */
#include "Network/Queries/Operations/Api/Community/CommunityEnterOperation.h"

#include <memory>
#include <utility>

CommunityEnterOperation::CommunityEnterOperation(std::string id)
{
    auto request = std::make_shared<Request>("cmmntenter");
    request->CommunityId = std::move(id);
    SetRequestObject(request);
}
