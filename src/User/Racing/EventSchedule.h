#pragma once
// One scheduled race as the HUD reads it: how long until it starts.

#include <cstdint>

class EventSchedule {
public:
    virtual ~EventSchedule() = default;

    // Seconds to the start, never below 0.
    virtual std::int64_t TimeLeftToStart() const = 0;
};
