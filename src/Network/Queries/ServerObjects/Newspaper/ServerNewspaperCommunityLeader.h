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

template <>
struct engine::json::Mapping<ServerNewspaperCommunityLeader> {
    using T = ServerNewspaperCommunityLeader;
    static constexpr auto Fields = std::make_tuple(
        Field("cmmnt", &T::communityBySearch).OmitDefault(),
        Field("score", &T::Score),
        Field("text", &T::Text));
};
