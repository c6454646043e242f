/*
 * Hands the base operation its own copy of the shared purchase request.
 */
#include "Network/Queries/Operations/Api/Payment/RuStorePaymentOperation.h"

#include <memory>

RuStorePaymentOperation::RuStorePaymentOperation(const HuaweiPaymentRequest& request) { SetRequestObject(std::make_shared<Request>(request)); }
