#pragma once
// One scheduled window of a contest or fair ("id", "stime", "etime", "type" of
// a schedule record), in server seconds. The contests' own state lives with
// the competitions; the airship fair keeps its windows as these.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct ServerSchedule;

class UserPVPTime {
public:
    explicit UserPVPTime(const ServerSchedule& record);

    // Every field the record carries overwrites the kept one.
    void Refresh(const ServerSchedule& record);

    // Seconds until the start, never below 0.
    std::int64_t TimeLeftToStart() const;
    // Seconds until the end, never below 0.
    std::int64_t TimeLeftToEnd() const;
    // The time to the start while the window has not started, else the time to its end.
    std::int64_t getTimeLeft() const;
    std::string getTimeLeftString() const { return {}; }
    // Not while the player is in a contest room of this window's type; else while it has not ended.
    bool isAvailable() const;

    // The window running now, else the first still to come; none when all are over.
    static std::shared_ptr<UserPVPTime> NextOf(const std::vector<std::shared_ptr<UserPVPTime>>& times);
    static std::shared_ptr<UserPVPTime> ById(const std::vector<std::shared_ptr<UserPVPTime>>& times, int id);
    // Refreshes the known windows (dropping those that ended) and adds the ones
    // still to come or running; a window without "id" is skipped and logged under `tag`.
    static void Merge(std::vector<std::shared_ptr<UserPVPTime>>& times, const std::vector<ServerSchedule>& records,
        std::string_view tag);

    int Id = 0;
    std::int64_t StartTime = 0;
    std::int64_t EndTime = 0;
    int Type = 0;
};
