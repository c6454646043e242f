#pragma once
// Stars earned for one entity ("objst", keyed by entity id).

#include "engine/json/Mapper.h"

#include <optional>

struct ServerEntityStars {
    std::optional<int> Time;
    std::optional<int> Stars;
};

ENGINE_JSON_RECORD(ServerEntityStars);
