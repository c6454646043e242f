#pragma once
// An alarm raised for a wish type.

#include "engine/json/Mapper.h"

#include <optional>

struct ServerUserWishAlarm {
    std::optional<int> CreateTime;
    std::optional<int> EndTime;
};

ENGINE_JSON_RECORD(ServerUserWishAlarm);
