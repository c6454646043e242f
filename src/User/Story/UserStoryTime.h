#pragma once
// The times of one story location, in server seconds (0 when not set): when
// it starts, ends and is announced, the level it needs, its kind and event
// offer type, its place in the server's last list of story times, and whether
// the map closes it once its time runs out.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class Entity;
class UserStory;
struct ServerStoryTime;

class UserStoryTime {
public:
    static constexpr const char* ANIMAL_TYPE = "animal";
    static constexpr std::string_view NEW_YEAR_2 = "ny2";

    explicit UserStoryTime(::UserStory* owner = nullptr) : UserStory(owner) {}

    // Each member only when the record carries it.
    void Update(const ServerStoryTime& record);
    void SetShowIndex(int index) { ShowIndex = index; }
    void ResetShowIndex() { ShowIndex = -1; }
    void SetEndTime(std::int64_t time) { EndTime = time; }
    void SetNeedCloseByTime(bool value) { NeedCloseByTime = value; }

    // Each the stored time less the server's now, never below 0.
    std::int64_t TimeLeftToEnd() const;
    std::int64_t TimeLeftToStart() const;
    std::int64_t TimeLeftToComingSoon() const;
    bool HaveEndTime() const { return EndTime > 0; }
    bool HaveStartTime() const { return StartTime > 0; }
    bool HaveStarted() const { return StartTime < 1 || TimeLeftToStart() == 0; }
    // The current player has reached InitLevel; false without a current player.
    bool HaveLevel() const;
    // Started, the level reached, and no end or time left to it.
    bool IsAvailable() const;
    bool IsNewYear2() const { return SubType == NEW_YEAR_2; }

    ::UserStory* UserStory;
    int ShowIndex = -1;
    std::int64_t StartTime = 0;
    std::int64_t EndTime = 0;
    std::int64_t ComingSoonTime = 0;
    int InitLevel = 0;
    // Story kind ("animal" for an animal story) and its event offer's type.
    std::string Type;
    std::string SubType;
    std::shared_ptr<Entity> RewardEntity;
    bool NeedCloseByTime = true;
};
