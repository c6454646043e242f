#pragma once
// A storage tab ("item_storage_bms").

#include "engine/json/Mapper.h"

#include <optional>
#include <string>

struct ServerStorageBookmark {
    std::optional<int> Id;
    // Name key of the tab.
    std::string Name;
    std::string Type;
    std::optional<int> SortOrder;
    // 1 for the default tab.
    std::optional<int> IsDefault;
};

template <>
struct engine::json::Mapping<ServerStorageBookmark> {
    using T = ServerStorageBookmark;
    static constexpr auto Fields = std::make_tuple(
        Field("id", &T::Id),
        Field("#id", &T::Name),
        Field("type", &T::Type),
        Field("sort_order", &T::SortOrder),
        Field("is_default", &T::IsDefault));
};
