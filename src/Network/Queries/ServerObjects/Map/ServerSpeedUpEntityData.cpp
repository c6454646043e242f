/*
 * Binds the short keys of a speed-up house to its optional members; the letters don't follow the
 * member names, "s" being Tonnage and "t" Acceleration.
 */
#include "Network/Queries/ServerObjects/Map/ServerSpeedUpEntityData.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerSpeedUpEntityData> {
    using T = ServerSpeedUpEntityData;
    static constexpr auto Fields = std::make_tuple(
        Field("s", &T::Tonnage),
        Field("t", &T::Acceleration),
        Field("r", &T::Repair),
        Field("etm", &T::TimeFull));
};

template struct engine::json::RecordCodec<ServerSpeedUpEntityData>;
