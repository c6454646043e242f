/*
 * Maps the three kinds of notification settings to JSON, each with a codec of its own. The
 * enclosing struct only scopes their names and has no mapping here, so the sections are decoded
 * separately.
 */
#include "Network/Queries/ServerObjects/Notifications/ServerUserNotifications.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerUserNotifications::ServerUserNotifGrp> {
    using T = ServerUserNotifications::ServerUserNotifGrp;
    static constexpr auto Fields = std::make_tuple(
        Field("av", &T::av),
        Field("order", &T::order));
};

// Shares "av" and "order" with the group mapping; "grp" holds the group's id, which links a kind
// to its group.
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

// Each specialisation of Mapping has to stand before the instantiation that uses it.
template struct engine::json::RecordCodec<ServerUserNotifications::ServerUserNotifGrp>;
template struct engine::json::RecordCodec<ServerUserNotifications::ServerUserNotif>;
template struct engine::json::RecordCodec<ServerUserNotifications::ServerUserNotifTm>;
