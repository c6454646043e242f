#pragma once
// The look an offer's record may choose: a window variant and an animation.
// Read from the same entry as the offer's own record.

#include "engine/json/Mapper.h"

#include <optional>
#include <string>

struct ServerOfferDynamicContent {
    std::optional<std::string> WindowType;
    std::optional<std::string> AnimName;
};

ENGINE_JSON_RECORD(ServerOfferDynamicContent);
