/*
 * Adds up frames and their time in Update until the window is full; the next Update calls Report,
 * which works out the rate and starts a new window.
 */
#include "Utils/FrameRate.h"

#include "Game.h"
#include "Network/Logs/ServerLogs.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <stdexcept>
#include <string>

void FrameRate::SetRefreshTime(float seconds)
{
    // Also refuses NaN; a window of no time would divide by zero.
    if (!(seconds > 0.0f)) {
        throw std::invalid_argument("FrameRate: the refresh time must be above 0");
    }
    _refreshTime = seconds;
}

void FrameRate::Update()
{
    if (_timeCounter < _refreshTime) {
        _timeCounter += engine::Time::DeltaTime();
        ++_frameCounter;
        return;
    }
    Report();
}

void FrameRate::Report()
{
    // The time here has reached the refresh time, so it is above 0. The cast drops the fraction:
    // 59.9 becomes 59.
    _lastFramerate = static_cast<int>(static_cast<float>(_frameCounter) / _timeCounter);
    _frameCounter = 0;
    _timeCounter = 0.0f;
    // The counters are already reset, so a window that ends in the background is dropped.
    if (Game::Active()) {
        engine::Log::Write(engine::LogLevel::Info, "[FPS] " + std::to_string(_lastFramerate));
        ServerLogs::SendFPS(_lastFramerate);
    }
}
