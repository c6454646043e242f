/*
 * Reads the community race. "time" is a map of schedules and not a moment; the end time comes
 * under "etm".
 */
#include "Network/Queries/ServerObjects/Racing/ServerRaces.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerRaces> {
    using T = ServerRaces;
    static constexpr auto Fields = std::make_tuple(
        Field("time", &T::Schedules),
        Field("channels", &T::Channel),
        Field("cmmnt", &T::Communities),
        Field("typeid", &T::Type),
        Field("etm", &T::TimeEnd));
};

template struct engine::json::RecordCodec<ServerRaces>;
