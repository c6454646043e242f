#include "Network/Queries/Operations/Api/RaceAnimals/AnimalForceOperation.h"

#include <memory>

engine::json::Value AnimalForceRequest::Write() const { return engine::json::ToJson(*this); }

AnimalForceOperation::AnimalForceOperation(std::int32_t id, std::int32_t type, std::int32_t money2)
{
    auto request = std::make_shared<Request>();
    request->AnimalId = id;
    request->PropertyId = type;
    request->Money2 = money2;
    SetRequestObject(request);
}
