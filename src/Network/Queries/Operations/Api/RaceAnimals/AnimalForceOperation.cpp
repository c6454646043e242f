/*
 * Copies an animal id, a property and a crystal price into one request, hands it to the base
 * operation, and maps the three fields to JSON.
 */
#include "Network/Queries/Operations/Api/RaceAnimals/AnimalForceOperation.h"

#include "engine/json/RecordCodec.h"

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

template <>
struct engine::json::Mapping<AnimalForceRequest> {
    using R = AnimalForceRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        // None of the keys is omitted at its default, so a price of 0 is still sent as "c": 0.
        return std::make_tuple(Field("id", &R::AnimalId), Field("type", &R::PropertyId), Field("c", &R::Money2));
    });
};

template struct engine::json::RecordCodec<AnimalForceRequest>;
