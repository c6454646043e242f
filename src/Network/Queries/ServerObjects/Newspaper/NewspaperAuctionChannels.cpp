/*
 * Maps the auction's push channel to JSON under keys equal to the member names and instantiates
 * the codec; "pool" is the one optional among three plain strings.
 */
#include "Network/Queries/ServerObjects/Newspaper/NewspaperAuctionChannels.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<NewspaperAuctionChannels> {
    using T = NewspaperAuctionChannels;
    static constexpr auto Fields = std::make_tuple(
        Field("name", &T::name),
        Field("db", &T::db),
        Field("db_json", &T::db_json),
        Field("pool", &T::pool));
};

template struct engine::json::RecordCodec<NewspaperAuctionChannels>;
