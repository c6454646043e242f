#pragma once
// Reports a finished advert; nothing in the game sends it.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

struct AdFinishRequest : BaseApiRequest {
    AdFinishRequest() : BaseApiRequest("adfinish") {}
    engine::json::Value Write() const override;

    std::int32_t AdvertId = 0;
};

template <>
struct engine::json::Mapping<AdFinishRequest> {
    using R = AdFinishRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("advert_id", &R::AdvertId));
    });
};

class AdFinishOperation : public BaseApiOperation<AdFinishRequest> {
public:
    using Request = AdFinishRequest;

    explicit AdFinishOperation(std::int32_t advertId);
};
