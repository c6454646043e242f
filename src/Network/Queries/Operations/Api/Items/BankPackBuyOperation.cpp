/*
 * Attaches an IdRequest under "bankpack", applying the advert options, which may be null,
 * beforehand.
 */
#include "Network/Queries/Operations/Api/Items/BankPackBuyOperation.h"

#include <memory>

BankPackBuyOperation::BankPackBuyOperation(std::int32_t packId, const AdOptions* adOptions)
{
    auto request = std::make_shared<Request>("bankpack", packId);
    request->UpdateByAdOptions(adOptions);
    SetRequestObject(request);
}
