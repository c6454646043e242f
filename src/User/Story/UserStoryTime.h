#pragma once
// The times of one story location, in server seconds: when it starts and
// ends, its kind, the entity its event rewards, and whether it must close
// when its time runs out.

#include <cstdint>
#include <memory>
#include <string>

class Entity;

class UserStoryTime {
public:
    static constexpr const char* ANIMAL_TYPE = "animal";

    std::int64_t StartTime = 0;
    std::int64_t EndTime = 0;
    // Story kind ("animal" for an animal story).
    std::string Type;
    std::shared_ptr<Entity> RewardEntity;
    bool NeedCloseByTime = false;

    // The end less the server's now, never below 0 (0 when no end is set).
    std::int64_t TimeLeftToEnd() const;
    bool HaveEndTime() const { return EndTime > 0; }
    bool IsStarted() const;
    // Started and, when it has an end, not over yet.
    bool IsAvailable() const;
    void SetNeedCloseByTime(bool value) { NeedCloseByTime = value; }
};
