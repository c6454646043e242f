#pragma once
// The progress of one story location: the server's status ("active", "end" or
// none yet) judged against the location's times, and the mark the client sets
// while it ends the story.

#include <string>

class UserStoryTime;

class UserStoryProgress {
public:
    static constexpr const char* STATUS_ACTIVE = "active";
    static constexpr const char* STATUS_END = "end";

    // The times must outlive the progress.
    explicit UserStoryProgress(const UserStoryTime& time) : _time(time) {}

    // Open in time and not started yet, or ended before: the server must start it (again).
    bool NeedInit() const;
    bool IsActiveIsland() const;
    // Active with an end time that has passed.
    bool IsNeedToClose() const;

    void MarkAsComplete() { _completeMark = true; }
    void ClearCompleteMark() { _completeMark = false; }
    bool IsCompleteMark() const { return _completeMark; }

    std::string Status;

private:
    const UserStoryTime& _time;
    bool _completeMark = false;
};
