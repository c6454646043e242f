/*
 * Serializes the speed-up request of an animal house, adding the area and the crystal price to the
 * common keys.
 */
#include "Network/Queries/Operations/Api/AnimalCollectors/AnimalHouseSpeedUpRequest.h"

#include "engine/json/RecordCodec.h"

engine::json::Value AnimalHouseSpeedUpRequest::Write() const { return engine::json::ToJson(*this); }

template <>
struct engine::json::Mapping<AnimalHouseSpeedUpRequest> {
    using R = AnimalHouseSpeedUpRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        // The price is written even when 0.
        return std::make_tuple(Field("areaid", &R::AreaId), Field("c", &R::Money2));
    });
};

template struct engine::json::RecordCodec<AnimalHouseSpeedUpRequest>;
