#pragma once
// One task of a quest.

#include "engine/json/Mapper.h"

#include <optional>
#include <string>
#include <vector>

struct ServerTask {
    // Task type; the quest model builds the task kind from it.
    std::optional<int> Type;
    // Count to reach.
    std::optional<int> Need;
    // The task's arguments.
    std::optional<std::vector<std::string>> Data;
    std::optional<int> Progress;
};

ENGINE_JSON_RECORD(ServerTask);
