/*
 * Fills a prize request with the contest type, hands it to the base operation, and maps the type
 * to "pvp_type".
 */
#include "Network/Queries/Operations/Api/PvP/PvpGetPrizeOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>

engine::json::Value PvpGetPrizeRequest::Write() const { return engine::json::ToJson(*this); }

PvpGetPrizeOperation::PvpGetPrizeOperation(std::int32_t pvpType)
{
    auto request = std::make_shared<Request>();
    request->PvpType = pvpType;
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<PvpGetPrizeRequest> {
    using R = PvpGetPrizeRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        // A contest type of 0 is the default, so the key is left out for it.
        return std::make_tuple(Field("pvp_type", &R::PvpType).OmitDefault());
    });
};

template struct engine::json::RecordCodec<PvpGetPrizeRequest>;
