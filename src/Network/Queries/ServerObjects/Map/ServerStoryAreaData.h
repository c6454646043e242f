#pragma once
// The state of one story area ("story_data", keyed by area id).

#include "engine/json/Mapper.h"

#include <cstdint>
#include <string>

struct ServerStoryAreaData {
    // Progress status; an empty value leaves the status unchanged.
    std::string State;
    // End time of the story; 0 or less leaves it unchanged.
    std::int64_t EndTime = 0;
};

ENGINE_JSON_RECORD(ServerStoryAreaData);
