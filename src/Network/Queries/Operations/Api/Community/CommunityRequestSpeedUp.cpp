/*
 * Builds a bare request, applies the advert options to it and then stores it as the operation's
 * request.
 */
#include "Network/Queries/Operations/Api/Community/CommunityRequestSpeedUp.h"

#include <memory>

CommunityRequestSpeedUp::CommunityRequestSpeedUp(const AdOptions* adOptions)
{
    auto request = std::make_shared<BaseApiRequest>("cmmnt_request_speedup");
    request->UpdateByAdOptions(adOptions);
    SetRequestObject(request);
}
