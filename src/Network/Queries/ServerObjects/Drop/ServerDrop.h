#pragma once
// Items and entities that an action dropped on the map (one entry of "drop").

#include "Static/Entities/EntityCount.h"
#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <string>
#include <vector>

struct ServerDrop {
    // Map cell of the drop.
    int x = 0;
    int y = 0;
    // Map object that dropped it.
    int obj_id = 0;
    // The action that caused the drop.
    std::string Action;
    std::optional<std::vector<ItemCount>> Items;
    std::optional<std::vector<EntityCount>> Entities;
    // Only shown: the server has already counted it.
    bool OnlyForShow = false;
    // The client adds the items to the player's counts.
    bool NeedAddToUserItems = false;
};

template <>
struct engine::json::Mapping<ServerDrop> {
    using T = ServerDrop;
    static constexpr auto Fields = std::make_tuple(
        Field("x", &T::x),
        Field("y", &T::y),
        Field("obj_id", &T::obj_id),
        Field("action", &T::Action),
        Field("drop", &T::Items),
        Field("entity", &T::Entities),
        Field("show", &T::OnlyForShow),
        Field("add", &T::NeedAddToUserItems));
};
