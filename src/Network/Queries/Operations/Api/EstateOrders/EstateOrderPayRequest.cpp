#include "Network/Queries/Operations/Api/EstateOrders/EstateOrderPayRequest.h"

engine::json::Value EstateOrderPayRequest::Write() const { return engine::json::ToJson(*this); }
