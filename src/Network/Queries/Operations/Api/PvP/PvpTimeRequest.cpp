/*
 * Maps the time id to "tid": an id of 7 is written as "tid": 7, while 0 writes no such key.
 */
#include "Network/Queries/Operations/Api/PvP/PvpTimeRequest.h"

#include "engine/json/RecordCodec.h"

engine::json::Value PvpTimeRequest::Write() const { return engine::json::ToJson(*this); }

template <>
struct engine::json::Mapping<PvpTimeRequest> {
    using R = PvpTimeRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("tid", &R::TimeId).OmitDefault());
    });
};

template struct engine::json::RecordCodec<PvpTimeRequest>;
