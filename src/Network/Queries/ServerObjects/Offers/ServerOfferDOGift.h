#pragma once
// An offer of bank packs that come with a gift (an entry of "action").

#include "Network/Queries/ServerObjects/Offers/ServerOffer.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferBankItem.h"
#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <vector>

struct ServerOfferDOGift : ServerOffer {
    // The bank positions of the offer by index.
    std::optional<engine::json::OrderedMap<int, ServerOfferBankItem>> Data;
    // The gift that comes with a purchase.
    std::optional<std::vector<ItemCount>> Gift;
    std::optional<bool> NeedShow;
};

ENGINE_JSON_RECORD(ServerOfferDOGift);
