/*
 * Builds a request from advert options, an offer id and an optional task, then serialises it
 * through the mapping below.
 */
#include "Network/Queries/Operations/Api/Offers/OnlineBonusOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>

engine::json::Value OnlineBonusRequest::Write() const { return engine::json::ToJson(*this); }

OnlineBonusOperation::OnlineBonusOperation(std::int32_t offerId, std::optional<std::int32_t> taskId,
    const AdOptions* adOptions)
{
    auto request = std::make_shared<Request>();
    request->UpdateByAdOptions(adOptions);
    request->OfferId = offerId;
    request->TaskId = taskId;
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<OnlineBonusRequest> {
    using R = OnlineBonusRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        // Neither field uses OmitDefault, so an offer id of 0 is still written, as "aid" 0.
        return std::make_tuple(Field("aid", &R::OfferId), Field("task", &R::TaskId));
    });
};

template struct engine::json::RecordCodec<OnlineBonusRequest>;
