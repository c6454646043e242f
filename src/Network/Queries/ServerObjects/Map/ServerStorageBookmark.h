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

ENGINE_JSON_RECORD(ServerStorageBookmark);
