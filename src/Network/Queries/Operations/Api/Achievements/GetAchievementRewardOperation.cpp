/*
 * Fills an "achievrwrd" record with the two ids, applies the advert options to it and hands it to
 * the base.
 */
#include "Network/Queries/Operations/Api/Achievements/GetAchievementRewardOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>

engine::json::Value GetAchievementRewardRequest::Write() const { return engine::json::ToJson(*this); }

GetAchievementRewardOperation::GetAchievementRewardOperation(std::int32_t rankId, std::int32_t achievementId,
    const AdOptions* adOptions)
{
    auto request = std::make_shared<Request>();
    // Both ids have the same integer type, so swapped arguments would still compile; the rank
    // comes first.
    request->RankId = rankId;
    request->AchievementId = achievementId;
    // Applied before the hand-over, so the record is complete when the base receives it.
    request->UpdateByAdOptions(adOptions);
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<GetAchievementRewardRequest> {
    using R = GetAchievementRewardRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("p", &R::RankId), Field("id", &R::AchievementId));
    });
};

template struct engine::json::RecordCodec<GetAchievementRewardRequest>;
