/*
 * Extends the plain schedule's JSON fields with those of a mini-game and compiles the codec.
 */
#include "Network/Queries/ServerObjects/Schedules/ServerMiniGameSchedule.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerMiniGameSchedule> {
    using T = ServerMiniGameSchedule;
    // The four base fields come first, then these four; this needs Mapping<ServerSchedule>
    // complete in its header.
    static constexpr auto Fields = std::tuple_cat(Mapping<ServerSchedule>::Fields,
        std::make_tuple(
            Field("game_type", &T::GameType),
            Field("game", &T::Game),
            Field("available", &T::Available),
            Field("init_level", &T::InitLevel)));
};

template struct engine::json::RecordCodec<ServerMiniGameSchedule>;
