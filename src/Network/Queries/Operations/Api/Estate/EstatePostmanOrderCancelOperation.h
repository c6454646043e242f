/*
 * Declares an operation without parameters: no slot or order id is passed.
 */
#pragma once
// Cancels the postman order.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

class EstatePostmanOrderCancelOperation : public BaseApiOperation<BaseApiRequest> {
public:
    EstatePostmanOrderCancelOperation();
};
