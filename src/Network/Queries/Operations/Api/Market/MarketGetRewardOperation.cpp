/*
 * Passes an id request for "rsshoprwrd", holding the slot, straight on.
 */
#include "Network/Queries/Operations/Api/Market/MarketGetRewardOperation.h"

#include <memory>

MarketGetRewardOperation::MarketGetRewardOperation(std::int32_t slotId)
{
    SetRequestObject(std::make_shared<Request>("rsshoprwrd", slotId));
}
