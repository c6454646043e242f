/*
 * Declares an offer record with a bank position and a reward list, both unset until a value is
 * read.
 */
#pragma once
// A bank position offered between screens.

#include "Network/Queries/ServerObjects/Offers/ServerOffer.h"
#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <vector>

struct ServerOfferInterstitial : ServerOffer {
    std::optional<int> Pos;
    std::optional<std::vector<ItemCount>> Rits;
};

ENGINE_JSON_RECORD(ServerOfferInterstitial);
