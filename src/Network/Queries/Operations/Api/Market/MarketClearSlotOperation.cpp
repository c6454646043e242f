/*
 * Builds an id request for "rsshopclnslot" with the slot as its id and passes on the advert
 * options.
 */
#include "Network/Queries/Operations/Api/Market/MarketClearSlotOperation.h"

#include <memory>

MarketClearSlotOperation::MarketClearSlotOperation(std::int32_t slotId, const AdOptions* adOptions)
{
    auto request = std::make_shared<Request>("rsshopclnslot", slotId);
    request->UpdateByAdOptions(adOptions);
    SetRequestObject(request);
}
