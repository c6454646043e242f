#pragma once
// The device's local time zone, which the player's notification hours are in.
// It stands apart from the game clock: tests give it a fixed offset.

#include <cstdint>
#include <functional>
#include <string>

class LocalClock {
public:
    // Seconds east of UTC in force at a Unix time.
    using OffsetSource = std::function<std::int64_t(std::int64_t unixSeconds)>;

    static std::int64_t UtcOffset(std::int64_t unixSeconds);
    // The local time as seconds since 1970-01-01 00:00 local.
    static std::int64_t ToLocal(std::int64_t unixSeconds) { return unixSeconds + UtcOffset(unixSeconds); }
    // "YYYY-MM-DD HH:MM:SS" in local time.
    static std::string Format(std::int64_t unixSeconds);

    // Null goes back to the system's zone.
    static void SetOffsetSource(OffsetSource source);

private:
    static inline OffsetSource _source;
};
