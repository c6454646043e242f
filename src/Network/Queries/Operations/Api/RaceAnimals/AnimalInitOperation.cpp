#include "Network/Queries/Operations/Api/RaceAnimals/AnimalInitOperation.h"

#include <memory>

engine::json::Value AnimalInitRequest::Write() const { return engine::json::ToJson(*this); }

AnimalInitOperation::AnimalInitOperation(std::int32_t id)
{
    auto request = std::make_shared<Request>();
    request->AnimalId = id;
    SetRequestObject(request);
}
