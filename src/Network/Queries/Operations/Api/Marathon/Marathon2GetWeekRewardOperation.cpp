/*
 * Builds a "marathon_week" request from a week and a day and maps both to JSON.
 */
#include "Network/Queries/Operations/Api/Marathon/Marathon2GetWeekRewardOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>

engine::json::Value Marathon2GetWeekRewardRequest::Write() const { return engine::json::ToJson(*this); }

Marathon2GetWeekRewardOperation::Marathon2GetWeekRewardOperation(std::int32_t week, std::int32_t day)
{
    auto request = std::make_shared<Request>();
    request->Week = week;
    request->Day = day;
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<Marathon2GetWeekRewardRequest> {
    using R = Marathon2GetWeekRewardRequest;
    // Differs from the chest request in its first key, "week" in place of "group"; both values are
    // sent even when 0.
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("week", &R::Week), Field("day", &R::Day));
    });
};

template struct engine::json::RecordCodec<Marathon2GetWeekRewardRequest>;
