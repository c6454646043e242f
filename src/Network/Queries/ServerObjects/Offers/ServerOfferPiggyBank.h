#pragma once
// A piggy bank with thresholds and tasks (an entry of "action").

#include "Network/Queries/ServerObjects/Offers/ServerOffer.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <string>

struct ServerOfferPiggyBank : ServerOffer {
    // A kind of action and what one such action adds.
    struct ServerOfferPiggyBankTask {
        int Type = 0;
        int Count = 0;
    };

    // Bank position that opens the piggy bank.
    std::optional<int> Pos;
    // Catalogue item that the piggy bank collects.
    std::optional<int> Item;
    std::optional<int> Sale;
    // Translation key of the sale label.
    std::optional<std::string> SaleKey;
    // Threshold number -> count needed.
    std::optional<engine::json::OrderedMap<int, std::optional<int>>> Thresholds;
    // Tasks by number.
    std::optional<engine::json::OrderedMap<int, ServerOfferPiggyBankTask>> Tasks;
    // Tutorial of the offer.
    std::optional<std::string> Tutor;
};

ENGINE_JSON_RECORD(ServerOfferPiggyBank::ServerOfferPiggyBankTask);

ENGINE_JSON_RECORD(ServerOfferPiggyBank);
