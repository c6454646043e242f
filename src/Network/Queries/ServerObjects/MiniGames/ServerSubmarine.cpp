/*
 * Gives the submarine event a codec that reuses the field list of its base event unchanged.
 */
#include "Network/Queries/ServerObjects/MiniGames/ServerSubmarine.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerSubmarine> {
    static constexpr auto Fields = Mapping<ServerMiniGame>::Fields;
};

template struct engine::json::RecordCodec<ServerSubmarine>;
