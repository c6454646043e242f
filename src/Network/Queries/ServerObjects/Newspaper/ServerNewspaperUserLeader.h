#pragma once
// A leading player of the newspaper.

#include "Network/Queries/ServerObjects/User/ServerUserInfo.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <string>

struct ServerNewspaperUserLeader {
    std::optional<ServerUserInfo> User;
    std::optional<int> Score;
    std::string Text;
};

template <>
struct engine::json::Mapping<ServerNewspaperUserLeader> {
    using T = ServerNewspaperUserLeader;
    static constexpr auto Fields = std::make_tuple(
        Field("user", &T::User),
        Field("score", &T::Score),
        Field("text", &T::Text));
};
