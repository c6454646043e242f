#pragma once
// One player of the party's room board; a received record copies only the
// keys it carries, so a progress-only push keeps the name and the level.

#include "engine/core/Event.h"
#include "engine/json/Mapper.h"

#include <cstdint>
#include <optional>
#include <string>

struct ServerPartyLeaderboardRoomPlayerData {
    void Update(const ServerPartyLeaderboardRoomPlayerData& data);

    // The key the player arrives under.
    std::int32_t UserId = 0;
    std::optional<std::int32_t> Level;
    std::optional<std::string> Name;
    std::optional<std::string> AvatarURL;
    std::optional<std::int32_t> Progress;
    std::optional<std::int64_t> ProgressTime;
    // The final place in the global board, once its reward is taken.
    std::optional<std::int32_t> RatingEnd;
    // Present once the room reward is taken.
    std::optional<std::int32_t> RewardEnd;

    engine::Event<> OnUpdateData;
};

ENGINE_JSON_RECORD(ServerPartyLeaderboardRoomPlayerData);
