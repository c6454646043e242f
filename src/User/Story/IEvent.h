#pragma once
// A timed event as the event entry window shows it: story events and
// mini-game schedules alike.

#include <cstdint>
#include <string>

class IEvent {
public:
    virtual ~IEvent() = default;

    virtual std::string Title() const = 0;
    virtual std::string Desc() const = 0;
    // The path of one file of the event's own folder ("img_l").
    virtual std::string GetEventFilePath(const std::string& fileName) const = 0;
    // Whole seconds until the event ends, never below 0.
    virtual std::int64_t TimeLeft() const = 0;
};
