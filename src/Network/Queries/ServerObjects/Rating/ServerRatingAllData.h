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

template <>
struct engine::json::Mapping<ServerRatingAllData> {
    using T = ServerRatingAllData;
    static constexpr auto Fields = std::make_tuple(
        Field("etm", &T::EndTime),
        Field("act", &T::Act));
};
