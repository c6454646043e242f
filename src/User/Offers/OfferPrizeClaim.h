#pragma once
// Claims an offer's prize ("actionrwrs" with the offer id alone) with the
// input locked, applies the answer and resolves with what it dropped.

#include "Static/Items/ItemCount.h"

#include "engine/core/Promise.h"

#include <vector>

class OfferPrizeClaim {
public:
    OfferPrizeClaim() = delete;

    // Rejected without a server connection.
    static engine::Promise<std::vector<ItemCount>> Claim(int offerId);
};
