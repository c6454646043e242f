/*
 * Serializes the request shared by animal house commands; the action name comes from the
 * operation, and the mapping adds "areaid" to the common keys.
 */
#include "Network/Queries/Operations/Api/AnimalCollectors/AnimalHouseRequest.h"

#include "engine/json/RecordCodec.h"

engine::json::Value AnimalHouseRequest::Write() const { return engine::json::ToJson(*this); }

template <>
struct engine::json::Mapping<AnimalHouseRequest> {
    using R = AnimalHouseRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("areaid", &R::AreaId));
    });
};

template struct engine::json::RecordCodec<AnimalHouseRequest>;
