/*
 * Keeps server time in seconds as the device clock plus a stored delta, cached until a tick, a
 * server update or SetDirty marks it stale.
 */
#include "Core/GameTime.h"

#include "engine/core/FrameStreams.h"

#include <chrono>

namespace {

constexpr float TICK_SECONDS = 1.0f;

} // namespace

std::int64_t GameTime::Now()
{
    if (!_isDirty) {
        return _now;
    }
    _now = DeviceNow() + _serverDelta;
    _isDirty = false;
    return _now;
}

void GameTime::UpdateFromServer(std::int64_t serverNow)
{
    if (serverNow == 0) {
        return;
    }
    // With server time 1000 and device time 990 the delta is 10, so a later device time of 995
    // reads as 1005.
    _serverDelta = serverNow - DeviceNow();
    _isDirty = true;
}

void GameTime::SetDirty() { _isDirty = true; }

void GameTime::MarkNotActual(std::int64_t) { SetDirty(); }

void GameTime::Init()
{
    // Dropping the old tick first keeps repeated calls from stacking ticks.
    _tick.Dispose();
    _tick = engine::FrameStreams::Interval(TICK_SECONDS, [] { MarkNotActual(0); });
    SetDirty();
}

engine::Disposable GameTime::Subscribe(std::function<void()> callBack, std::int64_t interval)
{
    // `interval` is in milliseconds: 1500 becomes 1.5 seconds.
    return engine::FrameStreams::Interval(static_cast<float>(interval) / 1000.0f, std::move(callBack));
}

void GameTime::SetDeviceClock(DeviceClock clock) { _deviceClock = std::move(clock); }

void GameTime::Reset()
{
    _tick.Dispose();
    _serverDelta = 0;
    _isDirty = false;
    _now = 0;
    _deviceClock = nullptr;
}

std::int64_t GameTime::DeviceNow()
{
    if (_deviceClock) {
        return _deviceClock();
    }
    auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::seconds>(now).count();
}
