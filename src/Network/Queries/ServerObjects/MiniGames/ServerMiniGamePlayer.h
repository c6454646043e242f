#pragma once
// One player of a mini-game: progress, thresholds, premium pass and results.

#include "Network/Queries/ServerObjects/MiniGames/ServerMiniGameRes.h"
#include "Network/Queries/ServerObjects/MiniGames/ServerMiniGameThreshold.h"
#include "Network/Queries/ServerObjects/User/ServerUserRef.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <string>
#include <vector>

struct ServerMiniGamePlayer {
    ServerUserRef User;
    // Level reached.
    std::optional<int> Level;
    // Thresholds by number.
    std::optional<engine::json::OrderedMap<int, ServerMiniGameThreshold>> Thresholds;
    std::optional<engine::json::OrderedMap<int, ServerMiniGameThreshold>> PremiumThresholds;
    // Above 0 when the prize has been taken.
    std::optional<int> End;
    // Bank position.
    std::optional<int> Pos;
    // Bank position of the premium pass.
    std::optional<int> PrmPos;
    // Above 0 when the premium pass is bought.
    std::optional<int> IsPremiumBought;
    // The rating by which the reward is taken.
    std::string Rating;
    std::optional<ServerMiniGameRes> Res;
    // Earlier results by number.
    std::optional<engine::json::OrderedMap<int, ServerMiniGameRes>> ResOld;
    std::optional<std::vector<int>> PrmDetail;
};

template <>
struct engine::json::Mapping<ServerMiniGamePlayer> {
    using T = ServerMiniGamePlayer;
    static constexpr auto Fields = std::make_tuple(
        Field("user", &T::User),
        Field("level", &T::Level),
        Field("thr", &T::Thresholds),
        Field("prm_thr", &T::PremiumThresholds),
        Field("end", &T::End),
        Field("pos", &T::Pos),
        Field("prm_pos", &T::PrmPos),
        Field("prm", &T::IsPremiumBought),
        Field("rating", &T::Rating),
        Field("res", &T::Res),
        Field("res_old", &T::ResOld),
        Field("prm_detail", &T::PrmDetail));
};
ENGINE_JSON_RECORD(ServerMiniGamePlayer);
