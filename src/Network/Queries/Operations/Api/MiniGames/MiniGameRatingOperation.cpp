#include "Network/Queries/Operations/Api/MiniGames/MiniGameRatingOperation.h"

#include <memory>

engine::json::Value MiniGameRatingRequest::Write() const { return engine::json::ToJson(*this); }

MiniGameRatingOperation::MiniGameRatingOperation(const std::string& mainGameType, std::int32_t ratingType)
{
    auto request = std::make_shared<Request>(mainGameType + "_rating");
    request->RatingType = ratingType;
    SetRequestObject(request);
}
