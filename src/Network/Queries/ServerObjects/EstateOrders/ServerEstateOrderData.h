#pragma once
// What an estate (helicopter) order asks for.

#include "engine/json/Mapper.h"

#include <optional>
#include <string>
#include <vector>

struct ServerEstateOrderData {
    // Title key.
    std::string Title;
    std::string Type;
    // Picture name.
    std::string Image;
    // Item ids.
    std::optional<std::vector<int>> Items;
    // Produced item ids.
    std::optional<std::vector<int>> OutItems;
    // Contract ids.
    std::optional<std::vector<int>> Contracts;
    // Entity ids.
    std::optional<std::vector<int>> Entities;
    std::optional<int> Count;
};

template <>
struct engine::json::Mapping<ServerEstateOrderData> {
    using T = ServerEstateOrderData;
    static constexpr auto Fields = std::make_tuple(
        Field("title", &T::Title),
        Field("type", &T::Type),
        Field("img", &T::Image),
        Field("item", &T::Items),
        Field("out_item", &T::OutItems),
        Field("contr", &T::Contracts),
        Field("entity", &T::Entities),
        Field("cnt", &T::Count));
};
