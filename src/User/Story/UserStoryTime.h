#pragma once
// The times of one story location, in server seconds: when it starts and
// ends, and the entity its event rewards.

#include <cstdint>
#include <memory>

class Entity;

class UserStoryTime {
public:
    std::int64_t StartTime = 0;
    std::int64_t EndTime = 0;
    std::shared_ptr<Entity> RewardEntity;

    // The end less the server's now, never below 0 (0 when no end is set).
    std::int64_t TimeLeftToEnd() const;
};
