/*
 * Builds a "cmmntrwrd" request from the same two optional texts as the generate operation, moving
 * each in unchanged.
 */
#include "Network/Queries/Operations/Api/Racing/RacingGetRewardOperation.h"

#include <memory>
#include <utility>

RacingGetRewardOperation::RacingGetRewardOperation(std::optional<std::string> skip, std::optional<std::string> its)
{
    auto request = std::make_shared<Request>("cmmntrwrd");
    request->Skip = std::move(skip);
    request->Items = std::move(its);
    SetRequestObject(request);
}
