/*
 * Fills a rating request with the offer id and rating type, hands it to the base operation, and
 * maps both members to their JSON keys.
 */
#include "Network/Queries/Operations/Api/Party/PartyLeaderboardGetRatingOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>

engine::json::Value PartyLeaderboardGetRatingRequest::Write() const { return engine::json::ToJson(*this); }

PartyLeaderboardGetRatingOperation::PartyLeaderboardGetRatingOperation(std::int32_t id, std::int32_t ratingType)
{
    auto request = std::make_shared<Request>();
    request->OfferId = id;
    request->RatingType = ratingType;
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<PartyLeaderboardGetRatingRequest> {
    using R = PartyLeaderboardGetRatingRequest;
    // Neither key is marked OmitDefault, so a rating type of 0 is still written as "type".
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("aid", &R::OfferId), Field("type", &R::RatingType));
    });
};

template struct engine::json::RecordCodec<PartyLeaderboardGetRatingRequest>;
