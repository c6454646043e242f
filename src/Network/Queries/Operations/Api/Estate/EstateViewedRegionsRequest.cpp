/*
 * Serialises the viewed-regions request to JSON; Write goes through the mapping below.
 */
#include "Network/Queries/Operations/Api/Estate/EstateViewedRegionsRequest.h"

#include "engine/json/RecordCodec.h"

engine::json::Value EstateViewedRegionsRequest::Write() const { return engine::json::ToJson(*this); }

template <>
struct engine::json::Mapping<EstateViewedRegionsRequest> {
    using R = EstateViewedRegionsRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        // One area id goes with the whole list, so regions of two areas need two requests.
        return std::make_tuple(Field("regions", &R::Regions), Field("area_id", &R::AreaId));
    });
};

template struct engine::json::RecordCodec<EstateViewedRegionsRequest>;
