/*
 * Maps one partner entry of an advert point and instantiates its codec; "partner" holds the name,
 * while "id" is the numeric point id.
 */
#include "Network/Queries/ServerObjects/Adverts/ServerAdPartner.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerAdPartner> {
    using T = ServerAdPartner;
    static constexpr auto Fields = std::make_tuple(
        Field("id", &T::PointId),
        Field("partner", &T::Name),
        Field("available", &T::Available),
        Field("reward", &T::Reward));
};

template struct engine::json::RecordCodec<ServerAdPartner>;
