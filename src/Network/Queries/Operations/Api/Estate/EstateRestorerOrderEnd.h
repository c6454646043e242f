/*
 * Declares the operation over the general IdRequest; the explicit constructor keeps a bare integer
 * from turning into an operation.
 */
#pragma once
// Completes a restorer order.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/Api/RequestData/IdRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

class EstateRestorerOrderEnd : public BaseApiOperation<RequestData::IdRequest> {
public:
    using Request = RequestData::IdRequest;

    explicit EstateRestorerOrderEnd(std::int32_t orderId);
};
