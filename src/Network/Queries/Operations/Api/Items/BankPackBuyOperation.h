#pragma once
// Takes a bank pack; for a watched advert when advert options are given.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/Api/RequestData/IdRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

class BankPackBuyOperation : public BaseApiOperation<RequestData::IdRequest> {
public:
    using Request = RequestData::IdRequest;

    BankPackBuyOperation(std::int32_t packId, const AdOptions* adOptions);
};
