/*
 * Gives the forest event the same JSON form as the plain mini-game event.
 */
#include "Network/Queries/ServerObjects/MiniGames/ServerForest.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerForest> {
    // Pointers to base members also work on the derived record, so a field added to
    // ServerMiniGame's table appears here too.
    static constexpr auto Fields = Mapping<ServerMiniGame>::Fields;
};

template struct engine::json::RecordCodec<ServerForest>;
