/*
 * Maps a story area's state and end time; both members are plain, so unset looks the same as empty
 * or 0.
 */
#include "Network/Queries/ServerObjects/Map/ServerStoryAreaData.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerStoryAreaData> {
    using T = ServerStoryAreaData;
    static constexpr auto Fields = std::make_tuple(
        Field("s", &T::State),
        Field("tm", &T::EndTime));
};

template struct engine::json::RecordCodec<ServerStoryAreaData>;
