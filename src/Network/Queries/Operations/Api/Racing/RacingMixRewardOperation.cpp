/*
 * Fills the request as the generate operation does, but under the action "cmmntgenrwrd2"; a text
 * not given stays none.
 */
#include "Network/Queries/Operations/Api/Racing/RacingMixRewardOperation.h"

#include <memory>
#include <utility>

RacingMixRewardOperation::RacingMixRewardOperation(std::optional<std::string> skip, std::optional<std::string> its)
{
    auto request = std::make_shared<Request>("cmmntgenrwrd2");
    request->Skip = std::move(skip);
    request->Items = std::move(its);
    SetRequestObject(request);
}
