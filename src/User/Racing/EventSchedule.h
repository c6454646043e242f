#pragma once
// One time window of a timed event (a race, a mini-game event, the party), as
// the server sent it under its id. Whether it is upcoming, running or over is
// read from the game clock on every call.

#include <cstdint>
#include <utility>
#include <vector>

struct ServerSchedule;

class EventSchedule {
public:
    // An event's schedules by id, in the server's order; a record may be absent.
    using Records = std::vector<std::pair<int, const ServerSchedule*>>;

    EventSchedule(int id, const ServerSchedule* data);
    virtual ~EventSchedule() = default;

    // The key the server sent the window under, not the record's own id.
    const int Id;
    // Server times in seconds; the end is exclusive.
    int StartTime = 0;
    int EndTime = 0;
    int Type = 0;

    // Seconds to the end, never below 0.
    virtual std::int64_t TimeLeft() const;
    // Copies the fields the record has; an absent record changes nothing.
    virtual void Update(const ServerSchedule* data);

    // Seconds to the start, never below 0.
    std::int64_t TimeLeftToStart() const;
    bool IsActive() const;
};
