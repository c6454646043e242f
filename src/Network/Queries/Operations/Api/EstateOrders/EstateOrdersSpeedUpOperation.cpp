/*
 * Fills a shared EstateOrderPayRequest with slot, price and advert options under
 * "estate_order_speedup", then attaches it to the operation.
 */
#include "Network/Queries/Operations/Api/EstateOrders/EstateOrdersSpeedUpOperation.h"

#include <memory>

EstateOrdersSpeedUpOperation::EstateOrdersSpeedUpOperation(std::int32_t slotId, std::int32_t money,
    const AdOptions* adOptions)
{
    auto request = std::make_shared<Request>("estate_order_speedup");
    request->Slot = slotId;
    request->Money2 = money;
    // The pointer goes on unchecked, so a null is for UpdateByAdOptions to handle.
    request->UpdateByAdOptions(adOptions);
    SetRequestObject(request);
}
