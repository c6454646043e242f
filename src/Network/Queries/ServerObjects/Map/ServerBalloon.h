#pragma once
// The air balloon of a map ("balloon" in the map record): when it arrives and
// the bombs it carries.

#include "User/Map/Balloon/UserBalloonBomb.h"

#include "engine/json/Mapper.h"
#include "engine/json/OrderedMap.h"

#include <cstdint>
#include <optional>

struct ServerBalloon {
    // Arrival time stamp; 0 leaves the balloon's time as it is.
    std::int64_t Time = 0;
    // All bombs of the balloon by bomb id; absent leaves the bombs as they are.
    std::optional<engine::json::OrderedMap<int, UserBalloonBomb>> Bombs;

    bool operator==(const ServerBalloon&) const = default;
};

ENGINE_JSON_RECORD(ServerBalloon);
