#pragma once
// The game's one notion of the present: the server's time in whole Unix seconds,
// taken as the device's UTC clock plus the offset that the last server answer
// showed. The value is worked out at most once per second and read from a cache
// in between, as hundreds of places read it every frame. Main thread only.

#include "engine/core/Disposable.h"

#include <cstdint>
#include <functional>

class GameTime {
public:
    using DeviceClock = std::function<std::int64_t()>;

    GameTime() = delete;

    // Game time in Unix seconds; 0 until the cache is first marked stale.
    static std::int64_t Now();
    // The time stamp of a server answer, in Unix seconds; 0 is ignored.
    static void UpdateFromServer(std::int64_t serverNow);
    static void SetDirty();
    // The handler of the one-second timer; the tick number is not used.
    static void MarkNotActual(std::int64_t tick);
    // Starts the one-second timer that keeps the cache fresh, and marks the cache
    // stale at once so the first read after Init is already right.
    static void Init();
    // Calls `callBack` every `interval` milliseconds of game-loop time until the
    // subscription is disposed; an interval that is not positive is refused with
    // std::invalid_argument.
    static engine::Disposable Subscribe(std::function<void()> callBack, std::int64_t interval);

    // The device's UTC clock in Unix seconds; tests replace it (null restores the system clock).
    static void SetDeviceClock(DeviceClock clock);
    // Back to the state at start-up, timer stopped (tests).
    static void Reset();

private:
    static std::int64_t DeviceNow();

    static inline std::int64_t _serverDelta = 0;
    static inline bool _isDirty = false;
    static inline std::int64_t _now = 0;
    static inline DeviceClock _deviceClock;
    static inline engine::Disposable _tick;
};
