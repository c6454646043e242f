#pragma once
// The progress of one story location: the server's status ("active", "end" or
// none yet) judged against the location's times, and the mark the client sets
// while it shows a completion it has sent.

#include <string>

class UserStory;
class UserStoryTime;

class UserStoryProgress {
public:
    static constexpr const char* STATUS_ACTIVE = "active";
    static constexpr const char* STATUS_END = "end";

    // The times must outlive the progress.
    explicit UserStoryProgress(const UserStoryTime& time, ::UserStory* owner = nullptr) : _time(time), _owner(owner) {}
    virtual ~UserStoryProgress() = default;

    virtual ::UserStory* UserStory() const { return _owner; }

    // Any text; the server has then sent a status for this location.
    void UpdateStatus(const std::string& status);
    bool HasProgress() const { return _startMark; }

    // Available and never started or ended before: the server must start it (again).
    bool NeedInit() const;
    bool IsActiveIsland() const;
    // Active with an end time still ahead.
    bool IsCompleteTimerTick() const;
    // Active with an end time that has passed.
    bool IsNeedToClose() const;
    bool IsComplete() const;

    void MarkAsComplete() { _completeMark = true; }
    void ClearCompleteMark() { _completeMark = false; }
    bool IsCompleteMark() const { return _completeMark; }

    std::string Status;

private:
    const UserStoryTime& _time;
    ::UserStory* _owner;
    bool _completeMark = false;
    bool _startMark = false;
};
