/*
 * Maps the newspaper's sections to JSON and instantiates the codec.
 */
#include "Network/Queries/ServerObjects/Newspaper/ServerNewspaper.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerNewspaper> {
    using T = ServerNewspaper;
    // The current leaders are single records, while the "old" keys hold maps by period; the member
    // names differ by just a final s.
    static constexpr auto Fields = std::make_tuple(
        Field("new", &T::New),
        Field("community_leader", &T::CommuityLeader),
        Field("user_leader", &T::UserLeader),
        Field("community_old_leaders", &T::CommuityLeaders),
        Field("user_old_leaders", &T::UserLeaders),
        Field("auction", &T::Auction));
};

template struct engine::json::RecordCodec<ServerNewspaper>;
