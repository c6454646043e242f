#pragma once
// The farmer pass: a season of stages paid with tokens, with a premium pass
// bought through the bank.

#include "Network/Queries/ServerObjects/Offers/ServerFreeOrders.h"
#include "Network/Queries/ServerObjects/Offers/ServerOffer.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferFarmPassStage.h"
#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <string>

struct ServerOfferFarmPass : ServerOffer {
    // Item id of the pass tokens.
    std::optional<int> ResItem;
    // Bank position of the premium pass.
    std::optional<int> PremiumPos;
    // Above 0 when the premium pass is bought.
    std::optional<int> PremiumSale;
    // Above 0 once the pass has started.
    std::optional<int> Step;
    std::optional<int> Season;
    std::optional<int> TopObjCount;
    std::optional<int> GroundObjCount;
    // Stages by number.
    std::optional<engine::json::OrderedMap<int, ServerOfferFarmPassStage>> Stages;
    // By order kind ("car_order", "train").
    std::optional<engine::json::OrderedMap<std::string, ServerFreeOrders>> FreeOrders;
    // Tokens of the last stage.
    std::optional<int> Res_last;
    std::optional<int> Res_need;
    // Given at the start.
    std::optional<ItemCount> InitItems;
    std::optional<int> InitTm;
};

ENGINE_JSON_RECORD(ServerOfferFarmPass);
