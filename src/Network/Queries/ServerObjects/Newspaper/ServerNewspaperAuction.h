#pragma once
// The advert auction of the newspaper.

#include "Network/Queries/ServerObjects/Newspaper/NewspaperAuctionChannels.h"

#include "engine/json/Mapper.h"

#include <cstdint>
#include <optional>
#include <string>

struct ServerNewspaperAuction {
    // End of the auction.
    std::optional<std::int64_t> etm;
    // Price of the next bid.
    std::optional<int> cost;
    // Carried, not read by the client.
    std::optional<int> scid;
    // Uid of the player whose bid leads.
    std::string uid;
    // Community id of the leading bid; carried, not read by the client.
    std::string cid;
    // The community the newspaper shows. Kept as sent until its record is built.
    engine::json::Value ShowCommunity;
    // The community whose bid leads. Kept as sent until its record is built.
    engine::json::Value Community;
    // Localisation key of the advert text.
    std::string text;
    std::optional<NewspaperAuctionChannels> Channels;
};

ENGINE_JSON_RECORD(ServerNewspaperAuction);
