#pragma once
// The decor of a story chapter offered at a sale, read from the offer's object
// beside its ServerOffer.

#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <vector>

struct ServerOfferChapterDecor {
    // Sale in percent.
    std::optional<int> Sale;
    std::optional<std::vector<ItemCount>> Price;
    // Story chapter id.
    std::optional<int> ChapterId;
    std::optional<std::vector<int>> ShopIds;
    std::optional<std::vector<int>> Areas;
};

ENGINE_JSON_RECORD(ServerOfferChapterDecor);
