/*
 * Maps the whole community record, from its members and chat to its race, and instantiates the
 * codec. Members come in two maps keyed by uid, one with their records and one with their roles,
 * so a reader has to join them by that uid. Histories such as "chat" and "log" have separate keys
 * for newly arrived entries.
 */
#include "Network/Queries/ServerObjects/Community/ServerCommunity.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerCommunity> {
    using T = ServerCommunity;
    // The text members are plain strings, so an absent one cannot be told from an empty one; the
    // optional members keep that difference.
    static constexpr auto Fields = std::make_tuple(
        Field("lid", &T::Lid),
        Field("users", &T::ServerUsers),
        Field("prtusers", &T::UsersRoles),
        Field("newmsg", &T::NewMessage),
        Field("newcntc", &T::NewNotice),
        Field("notif", &T::Notifications),
        Field("newnotif", &T::NewNotifications),
        Field("invites", &T::Invites),
        Field("chat", &T::Chat),
        Field("fixmsg", &T::PinnedMessage),
        Field("log", &T::Log),
        Field("newlog", &T::NewLog),
        Field("requests", &T::Requests),
        Field("id", &T::Id),
        Field("nm", &T::Name),
        Field("dsc", &T::Description),
        Field("lng", &T::Lang),
        Field("img", &T::Img),
        Field("tp", &T::Type),
        Field("lvl", &T::MinLevel),
        Field("cnt", &T::Count),
        Field("prt", &T::Protocol),
        Field("rid", &T::RacingId),
        Field("rtm", &T::RacingTime),
        Field("aid", &T::AdventureId),
        Field("rrid", &T::RoyalRaceId),
        Field("channels", &T::Channel),
        Field("tasks", &T::ActiveTasks),
        Field("lsts", &T::LeaguesStatistic),
        Field("error", &T::Error));
};

template struct engine::json::RecordCodec<ServerCommunity>;

// Pairs with the declaration macro in the struct.
ENGINE_DEFAULT_SPECIAL_MEMBERS(ServerCommunity);
