/*
 * Builds the JSON codec of the forest player by joining the fields of the common mini-game player
 * with its own, so both sets of keys sit in one flat object.
 */
#include "Network/Queries/ServerObjects/MiniGames/ServerMiniGameForestPlayer.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerMiniGameForestPlayer> {
    using T = ServerMiniGameForestPlayer;
    // The inherited fields come first, and a key added to the base mapping turns up here too.
    static constexpr auto Fields = std::tuple_cat(Mapping<ServerMiniGamePlayer>::Fields,
        std::make_tuple(
            Field("free", &T::Free),
            Field("slot", &T::Slot),
            Field("free_pack", &T::FreeItems),
            Field("bank_pack", &T::BankItems),
            Field("last_coll", &T::LastColl),
            Field("last_map", &T::LastMap),
            Field("cell", &T::Cells)));
};

template struct engine::json::RecordCodec<ServerMiniGameForestPlayer>;
