/*
 * Moves the id into a CommunityIdRequest named "cmmntexit" and hands it to the base.
 */
#include "Network/Queries/Operations/Api/Community/CommunityExitOperation.h"

#include <memory>
#include <utility>

CommunityExitOperation::CommunityExitOperation(std::string id)
{
    auto request = std::make_shared<Request>("cmmntexit");
    request->CommunityId = std::move(id);
    SetRequestObject(request);
}
