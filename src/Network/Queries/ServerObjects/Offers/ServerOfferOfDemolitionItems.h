#pragma once
// A few-bank-positions offer with purchase limits and the panels it shows in.
// Its show flag "s" is the base record's NeedShow.

#include "Network/Queries/ServerObjects/Offers/ServerOfferOfFewBankItems.h"

#include "engine/json/Mapper.h"

#include <optional>

struct ServerOfferOfDemolitionItems : ServerOfferOfFewBankItems {
    // Index -> purchases allowed.
    std::optional<ByIndex<int>> BuyLimit;
    std::optional<bool> ShowInMainPanel;
    std::optional<bool> ShowInStoryPanel;
};

ENGINE_JSON_RECORD(ServerOfferOfDemolitionItems);
