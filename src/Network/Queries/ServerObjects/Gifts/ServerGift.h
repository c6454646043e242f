#pragma once
// One gift the player has received, with its sender.

#include "Network/Queries/ServerObjects/User/ServerUserInfo.h"
#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <string>
#include <vector>

struct ServerGift {
    std::optional<int> Id;
    std::optional<std::vector<ItemCount>> Items;
    // The sender by uid.
    std::optional<engine::json::OrderedMap<std::string, ServerUserInfo>> User;
};

template <>
struct engine::json::Mapping<ServerGift> {
    using T = ServerGift;
    static constexpr auto Fields = std::make_tuple(
        Field("id", &T::Id),
        Field("its", &T::Items),
        Field("user", &T::User));
};
