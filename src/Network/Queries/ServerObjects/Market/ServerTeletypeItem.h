#pragma once
// One trade advert of the teletype.

#include "Network/Queries/ServerObjects/User/ServerUserRef.h"
#include "Static/Items/ItemCountPrice.h"

#include "engine/json/Mapper.h"

#include <optional>

struct ServerTeletypeItem {
    // Goods offered.
    std::optional<ItemCountPrice> SellItem;
    // The seller.
    ServerUserRef User;
};

template <>
struct engine::json::Mapping<ServerTeletypeItem> {
    using T = ServerTeletypeItem;
    static constexpr auto Fields = std::make_tuple(
        Field("it", &T::SellItem),
        Field("user", &T::User));
};
