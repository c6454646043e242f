#pragma once
// The VIP offer of the social networks, with its display order and sales.

#include "Network/Queries/ServerObjects/Offers/ServerOfferVip.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <vector>

struct ServerOfferVipSn : ServerOfferVip {
    // Display order.
    std::optional<std::vector<int>> Sort;
    // Index -> sale in percent.
    std::optional<engine::json::OrderedMap<int, int>> Sale;
};

ENGINE_JSON_RECORD(ServerOfferVipSn);
