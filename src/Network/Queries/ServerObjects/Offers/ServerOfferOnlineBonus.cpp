/*
 * Maps the online bonus offer: the base offer keys, the start time and the tasks, each task read
 * through its own record mapping.
 */
#include "Network/Queries/ServerObjects/Offers/ServerOfferOnlineBonus.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerOfferOnlineBonus> {
    using T = ServerOfferOnlineBonus;
    static constexpr auto Fields = std::tuple_cat(Mapping<ServerOffer>::Fields,
        std::make_tuple(
            Field("tasks", &T::Tasks),
            Field("stm", &T::StartTime)));
};

template struct engine::json::RecordCodec<ServerOfferOnlineBonus>;
