/*
 * Maps one fair player's JSON keys to its members and instantiates the codec.
 */
#include "Network/Queries/ServerObjects/Airship/ServerUserAirshipPlayer.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerUserAirshipPlayer> {
    using T = ServerUserAirshipPlayer;
    // Short keys are easy to mix up: "r" is the prize mark and "rank" the rank, while the score is
    // "scr" here but "s" in an order.
    static constexpr auto Fields = std::make_tuple(
        Field("info", &T::Info),
        Field("alarm", &T::Alarm),
        Field("scr", &T::Score),
        Field("r", &T::GotPrize),
        Field("gtm", &T::AirshipTimeEnd),
        Field("g", &T::G),
        Field("pb_s", &T::CurProgress),
        Field("pb_s_max", &T::MaxProgress),
        Field("pb_rwrd", &T::Reward),
        Field("rank", &T::Rank));
};

template struct engine::json::RecordCodec<ServerUserAirshipPlayer>;
