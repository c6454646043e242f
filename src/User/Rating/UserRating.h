#pragma once
// One line of a rating: a place, its score and its player.

#include <cstdint>
#include <memory>

class UserData;
struct ServerUser;

class UserRating {
public:
    // The player comes from the cache of players, refreshed by the record.
    UserRating(const ServerUser& playerdata, std::int32_t score, std::int32_t rank);
    UserRating(std::shared_ptr<UserData> userData, std::int32_t score, std::int32_t rank);

    std::int32_t Rank = 0;
    std::int32_t Indicator = 0;
    // The marker value (the lowest 32-bit value) for last period's winners, whose score is not shown.
    std::int32_t Score = 0;
    std::shared_ptr<UserData> User;
};
