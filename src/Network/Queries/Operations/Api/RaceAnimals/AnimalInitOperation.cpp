/*
 * Wraps a single animal id in a request for the base operation and maps it to the JSON key "id".
 */
#include "Network/Queries/Operations/Api/RaceAnimals/AnimalInitOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>

engine::json::Value AnimalInitRequest::Write() const { return engine::json::ToJson(*this); }

AnimalInitOperation::AnimalInitOperation(std::int32_t id)
{
    auto request = std::make_shared<Request>();
    request->AnimalId = id;
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<AnimalInitRequest> {
    using R = AnimalInitRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        // Has no OmitDefault, so an id of 0 is written too.
        return std::make_tuple(Field("id", &R::AnimalId));
    });
};

template struct engine::json::RecordCodec<AnimalInitRequest>;
