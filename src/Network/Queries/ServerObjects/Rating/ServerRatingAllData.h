#pragma once
// The period data of one rating page.

#include "engine/json/Mapper.h"

#include <optional>

struct ServerRatingAllData {
    // End of the rating period.
    int EndTime = 0;
    // Activity value; a page without it is shown as unavailable.
    std::optional<int> Act;
};

ENGINE_JSON_RECORD(ServerRatingAllData);
