/*
 * Maps one story island to its JSON keys and instantiates its codec. Two keys differ from their
 * members: IsDisabled is "disable" and Reward is "island_reward".
 */
#include "Network/Queries/ServerObjects/Story/ServerStoryIsland.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerStoryIsland> {
    using T = ServerStoryIsland;
    static constexpr auto Fields = std::make_tuple(
        Field("id", &T::Id),
        Field("disable", &T::IsDisabled),
        Field("island_reward", &T::Reward),
        Field("speedup_house", &T::SpeedupHouse),
        Field("icon", &T::Icon),
        Field("title", &T::Title));
};

template struct engine::json::RecordCodec<ServerStoryIsland>;
