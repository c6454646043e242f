/*
 * Fills the slot and price of the shared pay request, applies the advert options and hands it to
 * the base operation.
 */
#include "Network/Queries/Operations/Api/EstateOrders/EstateOrdersBuyOperation.h"

#include <memory>

EstateOrdersBuyOperation::EstateOrdersBuyOperation(std::int32_t slotId, std::int32_t money, const AdOptions* adOptions)
{
    auto request = std::make_shared<Request>("estate_order_buy");
    request->Slot = slotId;
    request->Money2 = money;
    request->UpdateByAdOptions(adOptions);
    SetRequestObject(request);
}
