/*
 * Builds an id request for "rsshopadadd", the slot being the id, and adds the advert options.
 */
#include "Network/Queries/Operations/Api/Market/MarketAddAdToSlotOperation.h"

#include <memory>

MarketAddAdToSlotOperation::MarketAddAdToSlotOperation(std::int32_t slotId, const AdOptions* adOptions)
{
    auto request = std::make_shared<Request>("rsshopadadd", slotId);
    request->UpdateByAdOptions(adOptions);
    SetRequestObject(request);
}
