#pragma once
// A time window of an event (races, contests, fairs, mini-games).

#include "engine/json/Mapper.h"

#include <optional>

struct ServerSchedule {
    // The mini-game schedules travel in lists of plain schedules; their owners tell them apart.
    virtual ~ServerSchedule() = default;

    std::optional<int> Id;
    std::optional<int> StartTime;
    std::optional<int> EndTime;
    std::optional<int> Type;
};

template <>
struct engine::json::Mapping<ServerSchedule> {
    using T = ServerSchedule;
    static constexpr auto Fields = std::make_tuple(
        Field("id", &T::Id),
        Field("stime", &T::StartTime),
        Field("etime", &T::EndTime),
        Field("type", &T::Type));
};
ENGINE_JSON_RECORD(ServerSchedule);
