#pragma once
// The timed bomb offer: a few positions, one of them the "general" one the HUD sells.

#include "Network/Queries/ServerObjects/Offers/ServerOffer.h"
#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"
#include "engine/json/OrderedMap.h"

#include <cstdint>
#include <optional>
#include <string>

struct ServerOfferTNT : ServerOffer {
    struct ServerOfferTNTPosition {
        std::optional<std::string> Sale;
        // Price in game currency, former price and what the player gets.
        std::optional<ItemCount> Its;
        std::optional<ItemCount> Oits;
        std::optional<ItemCount> Rits;
        // Bank positions selling it for money.
        std::optional<int> Pos;
        std::optional<int> OldPos;
        std::optional<std::string> Icon;
    };

    std::optional<int> General;
    // Start of the offer's run, server seconds.
    std::optional<std::int64_t> TimeStart;
    std::optional<engine::json::OrderedMap<int, ServerOfferTNTPosition>> Data;
};

ENGINE_JSON_RECORD(ServerOfferTNT::ServerOfferTNTPosition);
ENGINE_JSON_RECORD(ServerOfferTNT);
