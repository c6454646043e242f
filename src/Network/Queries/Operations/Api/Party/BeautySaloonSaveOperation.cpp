/*
 * Moves the board cells and a clamped reward count into a request, then maps them to JSON along
 * with the party id.
 */
#include "Network/Queries/Operations/Api/Party/BeautySaloonSaveOperation.h"

#include "engine/json/RecordCodec.h"

#include <algorithm>
#include <memory>
#include <utility>

engine::json::Value BeautySaloonSaveRequest::Write() const { return engine::json::ToJson(*this); }

BeautySaloonSaveOperation::BeautySaloonSaveOperation(std::int32_t partyId, std::vector<std::int32_t> cells,
    std::int32_t rewardCount)
{
    auto request = std::make_shared<Request>();
    request->PartyId = partyId;
    request->Field = std::move(cells);
    // Negative counts become 0: -2 gives 0, while 3 stays 3.
    request->Reward = std::max(rewardCount, 0);
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<BeautySaloonSaveRequest> {
    using R = BeautySaloonSaveRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        // None of these uses OmitDefault, so a reward of 0 is written too.
        return std::make_tuple(Field("id", &R::PartyId), Field("field", &R::Field), Field("reward", &R::Reward));
    });
};

template struct engine::json::RecordCodec<BeautySaloonSaveRequest>;
