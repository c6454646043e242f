#pragma once
// The party room's leaderboard. Least form: the party subsystem fills the
// room's players once their data has come.

#include <map>
#include <optional>
#include <string>

class LeaderboardRoomRating {
public:
    // A player's place by user id; none until the room's players have come.
    std::optional<std::map<std::string, int>> RoomPlayersByUserId;
};
