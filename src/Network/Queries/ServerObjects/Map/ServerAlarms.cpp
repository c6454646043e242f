/*
 * Binds the key maps to 64-bit alarm times, one for each area id.
 */
#include "Network/Queries/ServerObjects/Map/ServerAlarms.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerAlarms> {
    using T = ServerAlarms;
    static constexpr auto Fields = std::make_tuple(
        Field("maps", &T::mapAlarmsLongs));
};

template struct engine::json::RecordCodec<ServerAlarms>;
