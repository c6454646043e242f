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

ENGINE_JSON_RECORD(ServerRaceTask);
