/*
 * Fills an offer id and a task id into a request, hands it to the operation base and defines its
 * JSON fields.
 */
#include "Network/Queries/Operations/Api/Offers/StoryOfferTaskEndOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>

engine::json::Value StoryOfferTaskEndRequest::Write() const { return engine::json::ToJson(*this); }

StoryOfferTaskEndOperation::StoryOfferTaskEndOperation(std::int32_t offerId, std::int32_t taskId)
{
    auto request = std::make_shared<Request>();
    request->OfferId = offerId;
    request->TaskId = taskId;
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<StoryOfferTaskEndRequest> {
    using R = StoryOfferTaskEndRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        // Both ids are left out at 0: offer 3 with task 0 sends "aid" 3 and no "task".
        return std::make_tuple(Field("aid", &R::OfferId).OmitDefault(), Field("task", &R::TaskId).OmitDefault());
    });
};

template struct engine::json::RecordCodec<StoryOfferTaskEndRequest>;
