#pragma once
// One entry of the party record's "task" object: the island a guest is shown
// on and the guest itself.

#include "Network/Queries/ServerObjects/Offers/Party/ServerPartyGuestData.h"

#include "engine/json/Mapper.h"

#include <cstdint>
#include <optional>

struct ServerStoryOfferPartyTask {
    std::optional<std::int32_t> Island;
    std::optional<ServerPartyGuestData> Data;
};

ENGINE_JSON_RECORD(ServerStoryOfferPartyTask);
