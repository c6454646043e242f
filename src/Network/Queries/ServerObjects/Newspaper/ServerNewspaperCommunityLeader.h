#pragma once
// A leading community of the newspaper.

#include "engine/json/Mapper.h"

#include <optional>
#include <string>

struct ServerNewspaperCommunityLeader {
    // Kept as sent until its record is built.
    engine::json::Value communityBySearch;
    std::optional<int> Score;
    std::string Text;
};

ENGINE_JSON_RECORD(ServerNewspaperCommunityLeader);
