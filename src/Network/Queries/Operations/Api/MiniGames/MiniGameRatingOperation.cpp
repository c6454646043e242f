/*
 * Builds the rating command for one mini-game and maps its record to JSON. The game type prefixes
 * the command, so "x" gives "x_rating".
 */
#include "Network/Queries/Operations/Api/MiniGames/MiniGameRatingOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>

engine::json::Value MiniGameRatingRequest::Write() const { return engine::json::ToJson(*this); }

MiniGameRatingOperation::MiniGameRatingOperation(const std::string& mainGameType, std::int32_t ratingType)
{
    auto request = std::make_shared<Request>(mainGameType + "_rating");
    request->RatingType = ratingType;
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<MiniGameRatingRequest> {
    using R = MiniGameRatingRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("type", &R::RatingType));
    });
};

// Stays below the mapping, which must be specialised before the codec first uses it.
template struct engine::json::RecordCodec<MiniGameRatingRequest>;
