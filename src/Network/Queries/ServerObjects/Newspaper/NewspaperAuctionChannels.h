#pragma once
// The push channel of the newspaper's advert auction.

#include "engine/json/Mapper.h"

#include <optional>
#include <string>

struct NewspaperAuctionChannels {
    std::string name;
    std::string db;
    std::string db_json;
    std::optional<int> pool;
};

ENGINE_JSON_RECORD(NewspaperAuctionChannels);
