#pragma once
// The party's room board: a few players ranked by party progress, their
// reward groups by position, and the push channel the room's changes come on.
// Players are added and updated, never removed; the channel is subscribed once.

#include "Network/Queries/ServerObjects/Channels/ServerChannel.h"
#include "Network/Queries/ServerObjects/Offers/Party/ServerPartyLeaderboardRoomPlayerData.h"
#include "Static/Items/ItemCount.h"

#include "engine/core/Event.h"
#include "engine/json/Mapper.h"
#include "engine/json/OrderedMap.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

struct ServerPartyLeaderboardRoomRating {
    struct RoomRewardData {
        std::optional<std::vector<ItemCount>> Reward;
        // The first 1-based position of the group.
        std::int32_t Val = 0;
        std::optional<std::vector<ItemCount>> RewardBox;
        // The first entry's id is an entity id, its count the entity count.
        std::optional<std::vector<ItemCount>> RewardBoxEntity;
    };
    using Players = engine::json::OrderedMap<std::int32_t, std::shared_ptr<ServerPartyLeaderboardRoomPlayerData>>;

    bool HasData() const { return RewardData.has_value(); }
    // Merges a received record; nothing without one.
    void Update(const ServerPartyLeaderboardRoomRating* leaderboardData);
    // By progress, highest first, then the earlier time; a missing progress
    // last, a missing time first; ties keep the order the players came in.
    std::vector<std::shared_ptr<ServerPartyLeaderboardRoomPlayerData>> SortedPlayersList() const;
    // 1-based; -1 when the player is not in the room.
    int GetPalyerRoomRaitingPosition() const;
    // The player's final global place; -1 when not known.
    int GetGlobalRating() const;
    bool IsRoomRewardTaken() const;
    bool IsGlobalRewardTaken() const;
    // The group of a 1-based position: the last group whose first position is
    // not above it; none (-1) above the first group.
    const RoomRewardData* GetRewardForPosition(int posInRating) const;
    int GetUserRewardGroup(int posInRating) const;
    // Asks for the room reward of the running party.
    static void GetRoomReward();

    std::optional<Players> RoomPlayersByUserId;
    std::optional<ServerChannel> Channel;
    // Group number (1-based) to group, in ascending order of first position.
    std::optional<engine::json::OrderedMap<std::int32_t, RoomRewardData>> RewardData;

    engine::Event<> OnUpdateData;

private:
    std::shared_ptr<const ServerPartyLeaderboardRoomPlayerData> CurrentPlayer() const;
};

ENGINE_JSON_RECORD(ServerPartyLeaderboardRoomRating::RoomRewardData);
ENGINE_JSON_RECORD(ServerPartyLeaderboardRoomRating);
