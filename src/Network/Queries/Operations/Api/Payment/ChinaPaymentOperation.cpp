#include "Network/Queries/Operations/Api/Payment/ChinaPaymentOperation.h"

#include <memory>

engine::json::Value ChinaPaymentRequest::Write() const { return engine::json::ToJson(*this); }

ChinaPaymentOperation::ChinaPaymentOperation(const ChinaPaymentRequest& request)
{
    SetRequestObject(std::make_shared<Request>(request));
}
