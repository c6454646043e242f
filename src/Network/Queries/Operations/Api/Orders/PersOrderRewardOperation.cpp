/*
 * Creates a "guestorderend" request with the id, then applies the advert options before handing it
 * over.
 */
#include "Network/Queries/Operations/Api/Orders/PersOrderRewardOperation.h"

#include <memory>

PersOrderRewardOperation::PersOrderRewardOperation(std::int32_t id, const AdOptions* adOptions)
{
    auto request = std::make_shared<Request>("guestorderend", id);
    request->UpdateByAdOptions(adOptions);
    SetRequestObject(request);
}
