#pragma once
// The time window of one story area. It is also a command's answer, so the
// envelope's keys may stand beside its own.

#include "Network/Queries/ServerObjects/Data/DataResponse.h"

#include "engine/json/Mapper.h"

#include <cstdint>
#include <optional>
#include <string>

struct ServerStoryTime : DataResponse {
    int AreaId = 0;
    std::optional<std::int64_t> StartTime;
    std::optional<std::int64_t> EndTime;
    // From this time the area is announced.
    std::optional<std::int64_t> ComingSoonTime;
    // Entity that opens the area.
    std::optional<int> EntityId;
    // Player level needed.
    std::optional<int> InitLevel;
    // Story kind.
    std::optional<std::string> Type;
    std::optional<std::string> SubType;
};

ENGINE_JSON_RECORD(ServerStoryTime);
