/*
 * Hands the base operation its own copy of the filled purchase request.
 */
#include "Network/Queries/Operations/Api/Payment/HuaweiPaymentOperation.h"

#include <memory>

HuaweiPaymentOperation::HuaweiPaymentOperation(const HuaweiPaymentRequest& request) { SetRequestObject(std::make_shared<Request>(request)); }
