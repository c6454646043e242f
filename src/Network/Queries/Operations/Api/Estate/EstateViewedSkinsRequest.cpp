/*
 * Serialises the viewed-skins request to JSON; Write goes through the mapping below.
 */
#include "Network/Queries/Operations/Api/Estate/EstateViewedSkinsRequest.h"

#include "engine/json/RecordCodec.h"

engine::json::Value EstateViewedSkinsRequest::Write() const { return engine::json::ToJson(*this); }

template <>
struct engine::json::Mapping<EstateViewedSkinsRequest> {
    using R = EstateViewedSkinsRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        // One object id goes with the whole skin list, so skins of two objects need two requests.
        return std::make_tuple(Field("object_id", &R::ObjectId), Field("skins", &R::Skins),
            Field("area_id", &R::AreaId));
    });
};

template struct engine::json::RecordCodec<EstateViewedSkinsRequest>;
