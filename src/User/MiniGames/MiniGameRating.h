#pragma once
// The rating lists of a mini-game room: global, community and friends, each
// as the server last sent it.

#include "Network/Queries/ServerObjects/MiniGames/ServerMiniGameRatingPlayer.h"

#include "engine/json/OrderedMap.h"

#include <memory>
#include <vector>

class GlobalMiniGame;
class UserMiniGameDataBase;

class MiniGameRating {
public:
    static constexpr int RATING_GLOBAL = 1;
    static constexpr int RATING_COMMUNITY = 2;
    static constexpr int RATING_FRIENDS = 3;

    using Users = std::vector<std::shared_ptr<UserMiniGameDataBase>>;
    using Answer = engine::json::OrderedMap<int, ServerMiniGameRatingPlayer>;

    explicit MiniGameRating(::GlobalMiniGame* globalMiniGame) : GlobalMiniGame(globalMiniGame) {}

    ::GlobalMiniGame* const GlobalMiniGame;
    int LastType = 0;

    // The type the next answer is for; set before the answer is applied.
    void SetLastType(int type) { LastType = type; }
    // Replaces the list of the last type asked for, in the server's order.
    void Update(const Answer* data);
    // A new empty list for an unknown type.
    Users GetUsersByType(int type) const;

private:
    static Users UpdateByUsers(const Answer& data);

    Users _global;
    Users _community;
    Users _friends;
};
