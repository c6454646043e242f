#pragma once
// Finishes a racing animal's training at once for crystals.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

struct AnimalForceRequest : BaseApiRequest {
    AnimalForceRequest() : BaseApiRequest("raceanimforce") {}
    engine::json::Value Write() const override;

    std::int32_t AnimalId = 0;
    std::int32_t PropertyId = 0;
    std::int32_t Money2 = 0;
};

template <>
struct engine::json::Mapping<AnimalForceRequest> {
    using R = AnimalForceRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("id", &R::AnimalId), Field("type", &R::PropertyId), Field("c", &R::Money2));
    });
};

class AnimalForceOperation : public BaseApiOperation<AnimalForceRequest> {
public:
    using Request = AnimalForceRequest;

    AnimalForceOperation(std::int32_t id, std::int32_t type, std::int32_t money2);
};
