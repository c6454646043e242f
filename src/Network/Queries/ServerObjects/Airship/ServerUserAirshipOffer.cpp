/*
 * Maps an airship fair and the player block nested in it, each with its own key table, and
 * instantiates a codec for both.
 */
#include "Network/Queries/ServerObjects/Airship/ServerUserAirshipOffer.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerUserAirshipOffer::ServerData> {
    using T = ServerUserAirshipOffer::ServerData;
    static constexpr auto Fields = std::make_tuple(
        Field("plrs", &T::MaxPlayersCount),
        Field("users", &T::Players));
};

// The "data" key holds a ServerData, whose keys are in the table above, so "users" sits one level
// below "orders" in the JSON.
template <>
struct engine::json::Mapping<ServerUserAirshipOffer> {
    using T = ServerUserAirshipOffer;
    static constexpr auto Fields = std::make_tuple(
        Field("id", &T::Id),
        Field("c", &T::Capacity),
        Field("nc", &T::NextCapacity),
        Field("np", &T::PriceCapacity),
        Field("tm", &T::EndTime),
        Field("ch", &T::Channel),
        Field("data", &T::Data),
        Field("orders", &T::Orders));
};

template struct engine::json::RecordCodec<ServerUserAirshipOffer::ServerData>;
template struct engine::json::RecordCodec<ServerUserAirshipOffer>;
