/*
 * Puts the offer id into a "story_action_end" request and maps it to JSON.
 */
#include "Network/Queries/Operations/Api/Offers/StoryOfferEndOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>

engine::json::Value StoryOfferEndRequest::Write() const { return engine::json::ToJson(*this); }

StoryOfferEndOperation::StoryOfferEndOperation(std::int32_t offerId)
{
    auto request = std::make_shared<Request>();
    request->OfferId = offerId;
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<StoryOfferEndRequest> {
    using R = StoryOfferEndRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        // The offer id goes under "id" here, not "aid" as in the story task command; 0 is left
        // out.
        return std::make_tuple(Field("id", &R::OfferId).OmitDefault());
    });
};

template struct engine::json::RecordCodec<StoryOfferEndRequest>;
