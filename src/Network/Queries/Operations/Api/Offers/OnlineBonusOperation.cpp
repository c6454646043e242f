#include "Network/Queries/Operations/Api/Offers/OnlineBonusOperation.h"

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
