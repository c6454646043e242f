/*
 * Builds the command that takes a reward from the second estate's pass, with the threshold id as
 * its one argument under the key tid.
 */
#include "Network/Queries/Operations/Api/Estate/Estate2BattlePathGetReward.h"

#include "engine/json/RecordCodec.h"

#include <memory>

// ToJson receives this class's type through *this, so the override must stay for tid to be
// written.
engine::json::Value Estate2BattlePathGetRewardRequest::Write() const { return engine::json::ToJson(*this); }

Estate2BattlePathGetReward::Estate2BattlePathGetReward(std::int32_t threshold)
{
    auto request = std::make_shared<Request>();
    request->ThresholdId = threshold;
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<Estate2BattlePathGetRewardRequest> {
    using R = Estate2BattlePathGetRewardRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("tid", &R::ThresholdId));
    });
};

template struct engine::json::RecordCodec<Estate2BattlePathGetRewardRequest>;
