/*
 * Fills a stage request with the offer id and stage, then hands it to the base operation.
 */
#include "Network/Queries/Operations/Api/Party/SendStageOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>

engine::json::Value SendStageRequest::Write() const { return engine::json::ToJson(*this); }

SendStageOperation::SendStageOperation(std::int32_t offerId, std::int32_t stage)
{
    auto request = std::make_shared<Request>();
    request->OfferId = offerId;
    request->Stage = stage;
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<SendStageRequest> {
    using R = SendStageRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        // There is no OmitDefault here, so stage 0 is sent as a real value and not dropped.
        return std::make_tuple(Field("aid", &R::OfferId), Field("stage", &R::Stage));
    });
};

template struct engine::json::RecordCodec<SendStageRequest>;
