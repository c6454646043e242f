/*
 * Fills the shared answer request under the invitation command; the answer number goes in just as
 * the caller gives it.
 */
#include "Network/Queries/Operations/Api/Community/CommunityInviteAnswerOperation.h"

#include <memory>
#include <utility>

CommunityInviteAnswerOperation::CommunityInviteAnswerOperation(std::string ruid, std::int32_t r)
{
    auto request = std::make_shared<Request>("cmmntinvt");
    request->Answer = r;
    request->RequesterUid = std::move(ruid);
    SetRequestObject(request);
}
