/*
 * Copies the offer id and two optional threshold ids into a pass reward request and maps them to
 * "aid", "tid" and "ptid".
 */
#include "Network/Queries/Operations/Api/Party/PartyPremiumPassTakeRewardOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>

engine::json::Value PartyPremiumPassTakeRewardRequest::Write() const { return engine::json::ToJson(*this); }

PartyPremiumPassTakeRewardOperation::PartyPremiumPassTakeRewardOperation(std::int32_t id,
    std::optional<std::int32_t> tid, std::optional<std::int32_t> ptid)
{
    auto request = std::make_shared<Request>();
    request->OfferId = id;
    // An empty optional stays empty in the request: (7, 3, std::nullopt) sets ThresholdId to 3 and
    // leaves PremiumThresholdId unset, which selects the free track.
    request->ThresholdId = tid;
    request->PremiumThresholdId = ptid;
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<PartyPremiumPassTakeRewardRequest> {
    using R = PartyPremiumPassTakeRewardRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("aid", &R::OfferId), Field("tid", &R::ThresholdId),
            Field("ptid", &R::PremiumThresholdId));
    });
};

template struct engine::json::RecordCodec<PartyPremiumPassTakeRewardRequest>;
