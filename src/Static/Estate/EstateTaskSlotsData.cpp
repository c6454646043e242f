/*
 * Extends the fields of a coded collection item with the slot's own three.
 */
#include "Static/Estate/EstateTaskSlotsData.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<EstateTaskSlotsData> {
    using T = EstateTaskSlotsData;
    // "pause" is in seconds, and "speed_up" is a list of item counts.
    static constexpr auto Fields = std::tuple_cat(Mapping<StaticCollectionItemCode>::Fields,
        std::make_tuple(
            Field("pause", &T::PauseTime), Field("speed_up", &T::SpeedUpPrice), Field("advert_id", &T::AdvertId)));
};

template struct engine::json::RecordCodec<EstateTaskSlotsData>;
