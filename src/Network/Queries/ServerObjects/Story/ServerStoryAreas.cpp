/*
 * Maps the nested chapter and area table to its one key and instantiates the codec for it.
 */
#include "Network/Queries/ServerObjects/Story/ServerStoryAreas.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerStoryAreas> {
    static constexpr auto Fields = std::make_tuple(Field("story_areas", &ServerStoryAreas::areas));
};

template struct engine::json::RecordCodec<ServerStoryAreas>;
