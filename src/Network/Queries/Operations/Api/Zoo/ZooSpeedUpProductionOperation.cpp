#include "Network/Queries/Operations/Api/Zoo/ZooSpeedUpProductionOperation.h"

#include <memory>

engine::json::Value ZooSpeedUpProductionRequest::Write() const { return engine::json::ToJson(*this); }

ZooSpeedUpProductionOperation::ZooSpeedUpProductionOperation(std::int32_t money2)
{
    auto request = std::make_shared<Request>();
    request->Money2 = money2;
    SetRequestObject(request);
}
