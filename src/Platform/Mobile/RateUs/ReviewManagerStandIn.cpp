/*
 * Answers review requests and launches with already resolved promises, scripted through static
 * fields that all instances share until Reset.
 */
#include "Platform/Mobile/RateUs/ReviewManagerStandIn.h"

engine::Promise<ReviewManagerStandIn::RequestResult> ReviewManagerStandIn::RequestReviewFlow()
{
    ++Requests;
    RequestResult result;
    if (RequestError) {
        result.Error = RequestError;
    } else {
        // Failed requests count too: after one failure, the next success gets Id 2.
        result.Info = ReviewInfo{Requests};
    }
    return engine::Promise<RequestResult>::Resolved(result);
}

engine::Promise<std::optional<int>> ReviewManagerStandIn::LaunchReviewFlow(const ReviewInfo&)
{
    ++Launches;
    return engine::Promise<std::optional<int>>::Resolved(LaunchError);
}

void ReviewManagerStandIn::Reset()
{
    RequestError.reset();
    LaunchError.reset();
    Managers = 0;
    Requests = 0;
    Launches = 0;
}
