/*
 * Moves one optional item text into a threshold reward request for the base operation and maps it
 * to "its".
 */
#include "Network/Queries/Operations/Api/Racing/RacingGetThresholdRewardOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>
#include <utility>

engine::json::Value RacingGetThresholdRewardRequest::Write() const { return engine::json::ToJson(*this); }

RacingGetThresholdRewardOperation::RacingGetThresholdRewardOperation(std::optional<std::string> its)
{
    auto request = std::make_shared<Request>();
    request->Items = std::move(its);
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<RacingGetThresholdRewardRequest> {
    using R = RacingGetThresholdRewardRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        // Without a text the key is left out; an empty text still counts as given, so it is not
        // the same as none.
        return std::make_tuple(Field("its", &R::Items));
    });
};

template struct engine::json::RecordCodec<RacingGetThresholdRewardRequest>;
