/*
 * Puts the optional skip and item texts into a reward request under "cmmntgenrwrd"; a text not
 * given stays none in the request.
 */
#include "Network/Queries/Operations/Api/Racing/RacingGenerateRewardOperation.h"

#include <memory>
#include <utility>

RacingGenerateRewardOperation::RacingGenerateRewardOperation(std::optional<std::string> skip,
    std::optional<std::string> its)
{
    auto request = std::make_shared<Request>("cmmntgenrwrd");
    request->Skip = std::move(skip);
    request->Items = std::move(its);
    SetRequestObject(request);
}
