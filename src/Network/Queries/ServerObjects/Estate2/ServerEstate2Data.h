#pragma once
// The second estate ("estate2"): postman order, treasury pass and restorer.

#include "Network/Queries/ServerObjects/Estate2/ServerEstate2Battlepass.h"
#include "Network/Queries/ServerObjects/Estate2/ServerEstate2Order.h"
#include "Network/Queries/ServerObjects/Estate2/ServerEstateRestorer.h"

#include "engine/json/Mapper.h"

#include <optional>

struct ServerEstate2Data {
    // The postman order.
    std::optional<::ServerEstate2Order> ServerEstate2Order;
    // The treasury pass with its thresholds.
    std::optional<ServerEstate2Battlepass> Battlepass;
    std::optional<ServerEstateRestorer> EstateRestorer;
};

ENGINE_JSON_RECORD(ServerEstate2Data);
