#pragma once
// The party's global board: all players, the player's community or friends,
// by rank. Fetched on demand; the answer arrives through the "sa_room" entry of
// the player's global section, which replaces what is held.

#include "Network/Queries/ServerObjects/Offers/Party/ServerPartyLeaderboardGlobalPlayerData.h"
#include "Static/Items/ItemCount.h"

#include "engine/core/Promise.h"
#include "engine/json/Mapper.h"
#include "engine/json/OrderedMap.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

struct ServerPartyLeaderboardGlobalRating : std::enable_shared_from_this<ServerPartyLeaderboardGlobalRating> {
    static constexpr std::int32_t ALL_PLAYERS_RATING = 1;
    static constexpr std::int32_t COMMUNITY_RATING = 2;
    static constexpr std::int32_t FRIENDS_RATING = 3;

    // Rank position to player.
    using Players = engine::json::OrderedMap<std::int32_t, ServerPartyLeaderboardGlobalPlayerData>;

    // Declared, so that the record, read as a value, may reach its protected base.
    ServerPartyLeaderboardGlobalRating() = default;

    // A rating has come, maybe an empty one.
    bool HasData() const { return Rating.has_value(); }
    // A record without a rating empties the held one.
    void Update(const ServerPartyLeaderboardGlobalRating* leaderboardGlobalRating);
    // Asks the running party's board of that kind; resolved with the rating
    // held once the answer has been applied. Settled only by an answer.
    engine::Promise<Players> GetGlobalRating(std::int32_t ratingType);
    // Takes the global reward; resolved with the answer's drop.
    static engine::Promise<std::vector<ItemCount>> GetGlobalReward();

    std::optional<Players> Rating;
};

ENGINE_JSON_RECORD(ServerPartyLeaderboardGlobalRating);
