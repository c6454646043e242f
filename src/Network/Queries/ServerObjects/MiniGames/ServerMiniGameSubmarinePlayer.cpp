/*
 * Builds the submarine player's codec from the shared mini-game player fields followed by its own.
 */
#include "Network/Queries/ServerObjects/MiniGames/ServerMiniGameSubmarinePlayer.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerMiniGameSubmarinePlayer> {
    using T = ServerMiniGameSubmarinePlayer;
    // Here "free" is a count of runs, while the forest player uses the same key for a time.
    static constexpr auto Fields = std::tuple_cat(Mapping<ServerMiniGamePlayer>::Fields,
        std::make_tuple(
            Field("next_map", &T::NextMap),
            Field("free", &T::Free),
            Field("free_cnt", &T::FreeCnt),
            Field("upgrd", &T::Upgrades),
            Field("slot", &T::Slot)));
};

template struct engine::json::RecordCodec<ServerMiniGameSubmarinePlayer>;
