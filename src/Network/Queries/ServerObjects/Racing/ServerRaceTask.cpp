/*
 * Reads one community race task from its short keys into the matching fields.
 */
#include "Network/Queries/ServerObjects/Racing/ServerRaceTask.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerRaceTask> {
    using T = ServerRaceTask;
    // Some keys are easily confused: "num" fills the numeric Id while "id" fills the string
    // UniqueId, and "time" is the duration while "tm" is the moment the task ends.
    static constexpr auto Fields = std::make_tuple(
        Field("num", &T::Id),
        Field("rm", &T::Removed),
        Field("prg", &T::Progress),
        Field("time", &T::Time),
        Field("end", &T::End),
        Field("type", &T::Type),
        Field("tm", &T::AvailableTime),
        Field("it", &T::itemId),
        Field("relay", &T::Relay),
        Field("relay_tm", &T::RelayTime),
        Field("id", &T::UniqueId),
        Field("cnt", &T::Count),
        Field("weight", &T::Weight),
        Field("rwrd", &T::Award));
};

template struct engine::json::RecordCodec<ServerRaceTask>;
