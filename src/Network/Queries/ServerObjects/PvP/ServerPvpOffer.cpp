/*
 * Reads the contest room. "orders" and "data" are lists of nested records with mappings of their
 * own, and "data" holds the players.
 */
#include "Network/Queries/ServerObjects/PvP/ServerPvpOffer.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerPvpOffer> {
    using T = ServerPvpOffer;
    static constexpr auto Fields = std::make_tuple(
        Field("id", &T::Id),
        Field("ch", &T::Channel),
        Field("plrs", &T::PlayersCount),
        Field("orders", &T::Orders),
        Field("data", &T::Players));
};

template struct engine::json::RecordCodec<ServerPvpOffer>;
