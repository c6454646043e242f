#pragma once
// A trade advert of the teletype offered at a sale.

#include "Network/Queries/ServerObjects/Offers/ServerOffer.h"
#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <optional>

struct ServerOfferTeletype : ServerOffer {
    // The item received.
    std::optional<ItemCount> Rits;
    // The old price.
    std::optional<ItemCount> Oits;
    // The price.
    std::optional<ItemCount> Its;
    // Sale in percent.
    std::optional<int> Sale;
    // Animal picture number.
    std::optional<int> Animal;
    // Absent: the offer model picks one.
    std::optional<int> Position;
};

ENGINE_JSON_RECORD(ServerOfferTeletype);
