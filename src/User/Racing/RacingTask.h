#pragma once
// A community race task as the screens show it: what to do, how often, in
// what time and for how many points. Plain instances describe the tasks of
// the community's race journal; the board slots and the members' taken tasks
// derive from it.

#include "engine/core/Color.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class RectTransform;
}

class Item;
class RacingCommunity;
class RacingParticipant;
struct ChatMessageLogServer;

class RacingTask {
public:
    static constexpr int STATE_NORMAL = 0;
    static constexpr int STATE_COMPLETE = 1;
    static constexpr int STATE_REMOVED = -1;
    static constexpr int STATE_FAILED = -2;
    static constexpr const char* PATH = "img/racing/tasks/";
    static constexpr const char* FILE_PREFIX = "racing_task_type_";
    // By weight class.
    static const std::array<engine::Color, 4> COLORS;

    RacingTask(int id, std::weak_ptr<RacingCommunity> community);
    virtual ~RacingTask() = default;

    // The task of a race journal entry, in no race.
    static RacingTask OfCommunityRacingLog(const ChatMessageLogServer& log);

    virtual bool IsAvailableByTime() const;
    virtual std::string GetTimeLeftString() const;
    virtual int State() const { return STATE_NORMAL; }
    virtual void SetState(int /*state*/) {}
    // The points the player's racing animal would add to the award.
    virtual int GetBonus() const;

    bool IsNormal() const { return State() == STATE_NORMAL; }
    bool IsComplete() const { return State() == STATE_COMPLETE; }
    bool IsFailed() const { return State() == STATE_FAILED; }
    bool IsRemoved() const { return State() == STATE_REMOVED; }
    bool IsAvailableByLevel() const;
    std::int64_t TimeLeft() const;
    std::int64_t AvailableTimeLeft() const;

    bool IsHiddenTask() const;
    bool IsDynamicTask() const;
    bool IsFlowerTask(bool byTime) const;
    bool IsFlowerTaskTimeEnd() const;
    // May be negative once the relay time has passed.
    std::int64_t GetTimeLeftForEndFlowerTask() const;
    // The player completed this flower task.
    bool IsFlowerTaskCompleted() const;
    // The player failed or dropped this flower task.
    bool IsFlowerTaskWasPlayed() const;
    // The member now doing this flower task, or none.
    std::shared_ptr<RacingParticipant> TryGetActiveRacingParticipant() const;
    std::shared_ptr<RacingParticipant> GetRacingParticipant() const;

    std::string GetNomenclature() const;
    std::string GetTitle() const;
    std::optional<std::string> GetIconPath() const;
    void GetIcon(engine::RectTransform& container) const;
    engine::Color GetColorByWeight() const;

    std::shared_ptr<RacingCommunity> Community() const { return _community.lock(); }

    int Id = 0;
    int TaskType = 0;
    std::shared_ptr<::Item> Item;
    int Count = 0;
    int Time = 0;
    int Award = 0;
    int Weight = 0;
    int TimeFinish = 0;
    int AvailableTime = 0;
    int Ind = 0;
    int Progress = 0;
    std::string ImplementerId;
    int Relay = 0;
    int RelayTime = 0;
    std::string UniqueId;

protected:
    // The formatted time of `value` seconds, or the "no limit" text when the
    // task outlasts the race.
    std::string FormatTimeLeft(std::int64_t value) const;
    // An award's share of `percent`, rounded half to even.
    static int BonusOf(int award, int percent);

private:
    void LoadIcon(engine::RectTransform& container, const std::string& path) const;
    void SpawnItemIcon(engine::RectTransform& container) const;

    std::weak_ptr<RacingCommunity> _community;
};
