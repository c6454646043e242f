/*
 * Maps a member's role and join request to their short keys and instantiates the codec.
 */
#include "Network/Queries/ServerObjects/Community/CommunityParticipantServerData.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<CommunityParticipantServerData> {
    using T = CommunityParticipantServerData;
    // An absent "p" leaves Role without a value, which differs from both 0 (none) and -1
    // (removed).
    static constexpr auto Fields = std::make_tuple(
        Field("p", &T::Role),
        Field("r", &T::Request),
        Field("r_ttl", &T::RequestTTL));
};

template struct engine::json::RecordCodec<CommunityParticipantServerData>;
