#pragma once
// The player's wishes ("wish", in the player record and in its "info" block).
// Any of the three parts may be absent.

#include "Network/Queries/ServerObjects/Wishes/ServerUserWishAlarm.h"
#include "Network/Queries/ServerObjects/Wishes/ServerUserWishPack.h"
#include "Network/Queries/ServerObjects/Wishes/UserWishType.h"
#include "Network/Queries/ServerObjects/Wishes/UserWishTypeMapConverter.h"

#include "engine/json/Mapper.h"

#include <optional>

struct ServerUserWishes {
    // Fruit-tree wishes.
    std::optional<ServerUserWishPack> Trees;
    // Train wishes.
    std::optional<ServerUserWishPack> Train;
    // Keyed by wish type, written as its number or its name.
    std::optional<engine::json::OrderedMap<UserWishType, ServerUserWishAlarm>> Alarms;
};

ENGINE_JSON_RECORD(ServerUserWishes);
