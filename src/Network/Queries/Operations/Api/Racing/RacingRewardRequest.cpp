/*
 * Defines the JSON keys "skip" and "its" in one place for the generate and mix operations, so a
 * change here alters what both send.
 */
#include "Network/Queries/Operations/Api/Racing/RacingRewardRequest.h"

#include "engine/json/RecordCodec.h"

engine::json::Value RacingRewardRequest::Write() const { return engine::json::ToJson(*this); }

template <>
struct engine::json::Mapping<RacingRewardRequest> {
    using R = RacingRewardRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("skip", &R::Skip), Field("its", &R::Items));
    });
};

template struct engine::json::RecordCodec<RacingRewardRequest>;
