/*
 * Packs goods and a contest type into a request, hands it to the base operation, and maps both
 * fields to their JSON keys.
 */
#include "Network/Queries/Operations/Api/PvP/PvpSendAirshipOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>
#include <utility>

engine::json::Value PvpSendAirshipRequest::Write() const { return engine::json::ToJson(*this); }

PvpSendAirshipOperation::PvpSendAirshipOperation(std::vector<OrderCount> items, std::int32_t pvpType)
{
    auto request = std::make_shared<Request>();
    request->PvpType = pvpType;
    // Moving the by-value list saves a copy; even an empty list leaves Goods set rather than none.
    request->Goods = std::move(items);
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<PvpSendAirshipRequest> {
    using R = PvpSendAirshipRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        // A contest type of 0 is left out.
        return std::make_tuple(Field("pvp_type", &R::PvpType).OmitDefault(), Field("goods", &R::Goods));
    });
};

template struct engine::json::RecordCodec<PvpSendAirshipRequest>;
