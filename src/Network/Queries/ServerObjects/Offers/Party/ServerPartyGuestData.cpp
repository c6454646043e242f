/*
 * Maps a party guest to JSON and instantiates its codec; each member is optional, so an absent
 * list of tasks stays distinct from an empty one.
 */
#include "Network/Queries/ServerObjects/Offers/Party/ServerPartyGuestData.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerPartyGuestData> {
    using T = ServerPartyGuestData;
    static constexpr auto Fields = std::make_tuple(
        Field("guest_id", &T::GuestId),
        Field("script", &T::Script),
        Field("clothes", &T::Clothes),
        Field("subtasks", &T::SubTasks),
        Field("time", &T::Time));
};

template struct engine::json::RecordCodec<ServerPartyGuestData>;
