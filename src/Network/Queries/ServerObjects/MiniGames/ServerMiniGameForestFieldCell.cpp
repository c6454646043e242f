/*
 * Maps one forest field cell to JSON; "type" is the kind of cell, separate from the kind held
 * inside the nested "reward" record.
 */
#include "Network/Queries/ServerObjects/MiniGames/ServerMiniGameForestFieldCell.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerMiniGameForestFieldCell> {
    using T = ServerMiniGameForestFieldCell;
    static constexpr auto Fields = std::make_tuple(
        Field("hp", &T::Hp),
        Field("type", &T::Type),
        Field("reward", &T::Reward));
};

template struct engine::json::RecordCodec<ServerMiniGameForestFieldCell>;
