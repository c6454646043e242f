#pragma once
// One player of an airship fair: score, deliveries, airship and progress.

#include "Network/Queries/ServerObjects/User/ServerUserInfo.h"
#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <cstdint>
#include <optional>

struct ServerUserAirshipPlayer {
    std::optional<ServerUserInfo> Info;
    std::optional<int> Alarm;
    std::optional<int> Score;
    // Above 0 when the prize was taken.
    std::optional<int> GotPrize;
    // Time the airship returns.
    std::optional<std::int64_t> AirshipTimeEnd;
    // Item id -> count delivered.
    std::optional<engine::json::OrderedMap<int, int>> G;
    std::optional<int> CurProgress;
    // Progress needed.
    std::optional<int> MaxProgress;
    std::optional<ItemCount> Reward;
    std::optional<int> Rank;
};

template <>
struct engine::json::Mapping<ServerUserAirshipPlayer> {
    using T = ServerUserAirshipPlayer;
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
