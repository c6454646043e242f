#include "Network/Queries/Operations/Api/Payment/PaymentOperation.h"

#include <memory>

engine::json::Value PaymentRequest::Write() const { return engine::json::ToJson(*this); }

PaymentOperation::PaymentOperation(const PaymentRequest& request) { SetRequestObject(std::make_shared<Request>(request)); }
