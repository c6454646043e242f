/*
 * Fills a capacity request with the contest type and a second number, then hands it to the base
 * operation.
 */
#include "Network/Queries/Operations/Api/PvP/PvpIncreaseCapacityOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>

engine::json::Value PvpIncreaseCapacityRequest::Write() const { return engine::json::ToJson(*this); }

PvpIncreaseCapacityOperation::PvpIncreaseCapacityOperation(std::int32_t pvpType, std::int32_t k)
{
    auto request = std::make_shared<Request>();
    request->PvpType = pvpType;
    request->K = k;
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<PvpIncreaseCapacityRequest> {
    using R = PvpIncreaseCapacityRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        // With OmitDefault on both fields, a pvpType of 2 and a k of 0 write "pvp_type" but no
        // "k".
        return std::make_tuple(Field("pvp_type", &R::PvpType).OmitDefault(), Field("k", &R::K).OmitDefault());
    });
};

template struct engine::json::RecordCodec<PvpIncreaseCapacityRequest>;
