/*
 * Builds a "marathon_days" request from a group and a day and maps both to JSON.
 */
#include "Network/Queries/Operations/Api/Marathon/Marathon2GetChestRewardOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>

engine::json::Value Marathon2GetChestRewardRequest::Write() const { return engine::json::ToJson(*this); }

Marathon2GetChestRewardOperation::Marathon2GetChestRewardOperation(std::int32_t group, std::int32_t day)
{
    auto request = std::make_shared<Request>();
    request->Group = group;
    request->Day = day;
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<Marathon2GetChestRewardRequest> {
    using R = Marathon2GetChestRewardRequest;
    // Neither key is omitted at 0, so group 0 and day 0 are sent as such and can be told from a
    // missing value.
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("group", &R::Group), Field("day", &R::Day));
    });
};

template struct engine::json::RecordCodec<Marathon2GetChestRewardRequest>;
