#pragma once
// An offer of a skin for the order board.

#include "Network/Queries/ServerObjects/Offers/ServerOffer.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferBoardSkinData.h"

#include "engine/json/Mapper.h"

#include <optional>

struct ServerOfferBoardSkin : ServerOffer {
    std::optional<ServerOfferBoardSkinData> Data;
    std::optional<bool> NeedShow;
};

ENGINE_JSON_RECORD(ServerOfferBoardSkin);
