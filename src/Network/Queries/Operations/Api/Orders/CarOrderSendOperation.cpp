/*
 * Builds a "carorderend2" request for the slot, applies the advert options and hands it over.
 */
#include "Network/Queries/Operations/Api/Orders/CarOrderSendOperation.h"

#include <memory>

CarOrderSendOperation::CarOrderSendOperation(std::int32_t slotId, const AdOptions* adOptions)
{
    auto request = std::make_shared<Request>("carorderend2", slotId);
    request->UpdateByAdOptions(adOptions);
    SetRequestObject(request);
}
