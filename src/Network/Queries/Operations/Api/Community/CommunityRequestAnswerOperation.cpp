/*
 * Fills the shared answer request with the asking player's id and the answer, under the join
 * request's command.
 */
#include "Network/Queries/Operations/Api/Community/CommunityRequestAnswerOperation.h"

#include <memory>
#include <utility>

CommunityRequestAnswerOperation::CommunityRequestAnswerOperation(std::string ruid, std::int32_t r)
{
    auto request = std::make_shared<Request>("cmmntrqst");
    request->Answer = r;
    request->RequesterUid = std::move(ruid);
    SetRequestObject(request);
}
