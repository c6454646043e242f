#pragma once
// The notification settings of the player: groups ("notif_grp"), kinds
// ("notif") and quiet hours ("notif_tm").

#include "engine/json/Mapper.h"

#include <optional>

struct ServerUserNotifications {
    // A notification group, keyed by group id.
    struct ServerUserNotifGrp {
        std::optional<int> av;
        std::optional<int> order;
    };

    // A notification kind, keyed by kind.
    struct ServerUserNotif {
        // Player level required.
        std::optional<int> lvl;
        std::optional<int> av;
        // 1: enabled.
        std::optional<int> en;
        std::optional<int> order;
        // Its group.
        std::optional<int> grp;
    };

    // The window of the day in which notifications may fire.
    struct ServerUserNotifTm {
        // Start of the window.
        std::optional<int> sh;
        // End of the window.
        std::optional<int> eh;
    };
};

template <>
struct engine::json::Mapping<ServerUserNotifications::ServerUserNotifGrp> {
    using T = ServerUserNotifications::ServerUserNotifGrp;
    static constexpr auto Fields = std::make_tuple(
        Field("av", &T::av),
        Field("order", &T::order));
};

template <>
struct engine::json::Mapping<ServerUserNotifications::ServerUserNotif> {
    using T = ServerUserNotifications::ServerUserNotif;
    static constexpr auto Fields = std::make_tuple(
        Field("lvl", &T::lvl),
        Field("av", &T::av),
        Field("en", &T::en),
        Field("order", &T::order),
        Field("grp", &T::grp));
};

template <>
struct engine::json::Mapping<ServerUserNotifications::ServerUserNotifTm> {
    using T = ServerUserNotifications::ServerUserNotifTm;
    static constexpr auto Fields = std::make_tuple(
        Field("sh", &T::sh),
        Field("eh", &T::eh));
};
