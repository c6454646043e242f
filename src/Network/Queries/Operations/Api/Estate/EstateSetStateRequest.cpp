/*
 * Serialises the object state request to JSON; Write goes through the mapping below.
 */
#include "Network/Queries/Operations/Api/Estate/EstateSetStateRequest.h"

#include "engine/json/RecordCodec.h"

engine::json::Value EstateSetStateRequest::Write() const { return engine::json::ToJson(*this); }

template <>
struct engine::json::Mapping<EstateSetStateRequest> {
    using R = EstateSetStateRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        // The keys are tied to members by pointer, so the order of the members in the struct
        // doesn't matter.
        return std::make_tuple(Field("object_id", &R::ObjectId), Field("state", &R::State),
            Field("area_id", &R::AreaId));
    });
};

template struct engine::json::RecordCodec<EstateSetStateRequest>;
