#include "Network/Queries/Operations/Api/Party/PartyLeaderboardGetRatingOperation.h"

#include <memory>

engine::json::Value PartyLeaderboardGetRatingRequest::Write() const { return engine::json::ToJson(*this); }

PartyLeaderboardGetRatingOperation::PartyLeaderboardGetRatingOperation(std::int32_t id, std::int32_t ratingType)
{
    auto request = std::make_shared<Request>();
    request->OfferId = id;
    request->RatingType = ratingType;
    SetRequestObject(request);
}
