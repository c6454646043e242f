/*
 * Uses the base request with the action "rsshopadbuy"; the advert options are its only input.
 */
#include "Network/Queries/Operations/Api/Market/MarketBuyAdOperation.h"

#include <memory>

MarketBuyAdOperation::MarketBuyAdOperation(const AdOptions* adOptions)
{
    auto request = std::make_shared<BaseApiRequest>("rsshopadbuy");
    request->UpdateByAdOptions(adOptions);
    SetRequestObject(request);
}
