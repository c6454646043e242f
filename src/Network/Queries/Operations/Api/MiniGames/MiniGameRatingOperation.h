/*
 * Pairs a request record, whose command name comes in through the inherited constructors, with an
 * operation that fills it on construction.
 */
#pragma once
// Asks for a mini-game rating.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>
#include <string>

struct MiniGameRatingRequest : BaseApiRequest {
    using BaseApiRequest::BaseApiRequest;
    engine::json::Value Write() const override;

    // Holds 0 until the operation's constructor sets it.
    std::int32_t RatingType = 0;
};

ENGINE_JSON_RECORD(MiniGameRatingRequest);

class MiniGameRatingOperation : public BaseApiOperation<MiniGameRatingRequest> {
public:
    using Request = MiniGameRatingRequest;

    MiniGameRatingOperation(const std::string& mainGameType, std::int32_t ratingType);
};
