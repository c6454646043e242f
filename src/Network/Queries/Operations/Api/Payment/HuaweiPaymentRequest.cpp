#include "Network/Queries/Operations/Api/Payment/HuaweiPaymentRequest.h"

engine::json::Value HuaweiPaymentRequest::Write() const { return engine::json::ToJson(*this); }
