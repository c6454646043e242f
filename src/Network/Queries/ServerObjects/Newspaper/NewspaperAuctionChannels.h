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

template <>
struct engine::json::Mapping<NewspaperAuctionChannels> {
    using T = NewspaperAuctionChannels;
    static constexpr auto Fields = std::make_tuple(
        Field("name", &T::name),
        Field("db", &T::db),
        Field("db_json", &T::db_json),
        Field("pool", &T::pool));
};
