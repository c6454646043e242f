#include "Static/Story/Energy/EnergyContract.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<EnergyContract> {
    using T = EnergyContract;
    static constexpr auto Fields = std::make_tuple(
        Field("tm", &T::Time),
        Field("energy", &T::EnergyCount),
        Field("speedup", &T::Speedup),
        Field("speedup_advert_id", &T::SpeedupAdvertId),
        Field("in_items", &T::items));
};

template struct engine::json::RecordCodec<EnergyContract>;
