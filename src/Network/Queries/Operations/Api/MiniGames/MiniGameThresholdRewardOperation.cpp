/*
 * Builds the threshold reward command by putting the id into one of two fields and leaving the
 * other at 0. The mapping drops a zero field, so the key that remains tells the track.
 */
#include "Network/Queries/Operations/Api/MiniGames/MiniGameThresholdRewardOperation.h"

#include "engine/json/RecordCodec.h"

#include <algorithm>
#include <memory>

engine::json::Value MiniGameThresholdRewardRequest::Write() const { return engine::json::ToJson(*this); }

MiniGameThresholdRewardOperation::MiniGameThresholdRewardOperation(const std::string& mainGameType,
    std::int32_t thresholdId, bool isPremium)
{
    auto request = std::make_shared<Request>(mainGameType + "_threshold_reward");
    // The reference picks the field to fill: id 5 with premium sends "ptid" 5 and no "tid".
    std::int32_t& track = isPremium ? request->PremiumThresholdId : request->ThresholdId;
    // A negative id becomes 0 and is then omitted.
    track = std::max(thresholdId, 0);
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<MiniGameThresholdRewardRequest> {
    using R = MiniGameThresholdRewardRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("ptid", &R::PremiumThresholdId).OmitDefault(),
            Field("tid", &R::ThresholdId).OmitDefault());
    });
};

template struct engine::json::RecordCodec<MiniGameThresholdRewardRequest>;
