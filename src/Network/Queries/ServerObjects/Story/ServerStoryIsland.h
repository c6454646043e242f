#pragma once
// One island of the player's "story_areas" (chapter id -> area id -> island).

#include "engine/json/Mapper.h"

#include <optional>
#include <string>

struct ServerStoryIsland {
    std::optional<int> Id;
    // The island is closed.
    std::optional<bool> IsDisabled;
    // Item id of the island's reward.
    std::optional<int> Reward;
    std::optional<int> SpeedupHouse;
    std::optional<std::string> Icon;
    // Translation key of the title.
    std::optional<std::string> Title;
};

ENGINE_JSON_RECORD(ServerStoryIsland);
