#pragma once
// One task of the community race.

#include "engine/json/Mapper.h"

#include <optional>
#include <string>

struct ServerRaceTask {
    // Task number.
    std::optional<int> Id;
    // Above 0: the task was removed.
    std::optional<int> Removed;
    std::optional<int> Progress;
    // Duration of the task.
    std::optional<int> Time;
    // Above 0: the task succeeded.
    std::optional<int> End;
    std::optional<int> Type;
    // Time at which the task ends.
    std::optional<int> AvailableTime;
    // Catalogue item the task asks for.
    std::optional<int> itemId;
    std::optional<int> Relay;
    std::optional<int> RelayTime;
    std::string UniqueId;
    // Count to reach.
    std::optional<int> Count;
    std::optional<int> Weight;
    std::optional<int> Award;

    bool HasItem() const { return itemId.has_value(); }
};

template <>
struct engine::json::Mapping<ServerRaceTask> {
    using T = ServerRaceTask;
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
