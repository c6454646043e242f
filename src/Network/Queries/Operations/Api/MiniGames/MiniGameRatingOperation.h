#pragma once
// Asks for a mini-game rating.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>
#include <string>

struct MiniGameRatingRequest : BaseApiRequest {
    using BaseApiRequest::BaseApiRequest;
    engine::json::Value Write() const override;

    std::int32_t RatingType = 0;
};

template <>
struct engine::json::Mapping<MiniGameRatingRequest> {
    using R = MiniGameRatingRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("type", &R::RatingType));
    });
};

class MiniGameRatingOperation : public BaseApiOperation<MiniGameRatingRequest> {
public:
    using Request = MiniGameRatingRequest;

    MiniGameRatingOperation(const std::string& mainGameType, std::int32_t ratingType);
};
