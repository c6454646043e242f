/*
 * Wraps the grill bar's orders in an optional, so absent orders differ from empty ones.
 */
#pragma once
// The grill bar ("grillbar").

#include "Network/Queries/ServerObjects/GrillBar/ServerGrillBarOrders.h"

#include "engine/json/Mapper.h"

#include <optional>

struct ServerGrillBar {
    std::optional<ServerGrillBarOrders> Orders;
};

ENGINE_JSON_RECORD(ServerGrillBar);
