#pragma once
// Takes a week reward of the weekly marathon.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

struct Marathon2GetWeekRewardRequest : BaseApiRequest {
    Marathon2GetWeekRewardRequest() : BaseApiRequest("marathon_week") {}
    engine::json::Value Write() const override;

    std::int32_t Week = 0;
    std::int32_t Day = 0;
};

template <>
struct engine::json::Mapping<Marathon2GetWeekRewardRequest> {
    using R = Marathon2GetWeekRewardRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("week", &R::Week), Field("day", &R::Day));
    });
};

class Marathon2GetWeekRewardOperation : public BaseApiOperation<Marathon2GetWeekRewardRequest> {
public:
    using Request = Marathon2GetWeekRewardRequest;

    Marathon2GetWeekRewardOperation(std::int32_t week, std::int32_t day);
};
