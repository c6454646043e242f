/*
 * Maps the board's keys and compiles its codec; each entry under "orders" is a ServerCarOrder with
 * a key table of its own.
 */
#include "Network/Queries/ServerObjects/Orders/ServerCarOrders.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerCarOrders> {
    using T = ServerCarOrders;
    static constexpr auto Fields = std::make_tuple(
        Field("orders", &T::CarOrders),
        Field("reward", &T::Reward),
        Field("extra_reward", &T::ExtraReward),
        Field("bonus_reward", &T::BonusReward),
        Field("advert_id", &T::AdvertId));
};

template struct engine::json::RecordCodec<ServerCarOrders>;
