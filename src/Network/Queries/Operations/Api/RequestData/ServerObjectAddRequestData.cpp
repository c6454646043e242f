/*
 * Extends the parent request's JSON fields with the cell, count, entity and rotation of a map
 * object.
 */
#include "Network/Queries/Operations/Api/RequestData/ServerObjectAddRequestData.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<RequestData::ServerObjectAddRequestData> {
    using R = RequestData::ServerObjectAddRequestData;
    // The parent's fields come first, and reusing its tuple carries later changes to the parent
    // over to this type.
    static constexpr auto Fields = std::tuple_cat(Mapping<RequestData::ServerObjectRequestData>::Fields,
        std::make_tuple(Field("x", &R::x), Field("y", &R::y), Field("k", &R::Count),
            Field("eid", &R::EntityId).OmitDefault(), Field("r", &R::_rotate).OmitDefault()));
};

template struct engine::json::RecordCodec<RequestData::ServerObjectAddRequestData>;
