/*
 * Runs one repeating check that refreshes the timer text, raises the tick event and tests the end
 * condition. Setup supplies the text elements and must come before Init for the title to appear.
 * Init performs the first tick itself and starts the interval only if that tick did not end the
 * timer.
 */
#include "UI/Utils/TimerTitlePanel.h"

#include "engine/core/FrameStreams.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace {

// The interval stream refuses a period that is not positive.
constexpr float MinimumCheckInterval = 0.01f;

} // namespace

void TimerTitlePanel::Setup(engine::Text* title, engine::Text* timer)
{
    textTitle = title;
    textTimer = timer;
}

void TimerTitlePanel::Init(const std::string& title, std::function<std::string()> timerText,
    std::function<bool()> timerEnded, std::function<void()> onEndedTimer, float checkIntervalSeconds)
{
    if (textTitle) {
        textTitle->SetText(title);
    }
    // The old interval stops before its callbacks are replaced.
    timerUpdate.Dispose();
    _timerText = std::move(timerText);
    _timerEnded = std::move(timerEnded);
    _onEndedTimer = std::move(onEndedTimer);
    if (Tick()) {
        return;
    }
    timerUpdate = engine::FrameStreams::Interval(std::max(checkIntervalSeconds, MinimumCheckInterval), [this] { Tick(); });
}

bool TimerTitlePanel::Tick()
{
    if (textTimer && _timerText) {
        textTimer->SetText(_timerText());
    }
    OnTimerEvent.Invoke();
    // Without an end condition the ticks go on until a new Init or the component's destruction.
    if (!_timerEnded || !_timerEnded()) {
        return false;
    }
    // The interval is stopped before the end callback runs, so no further tick follows the one
    // that ended the timer.
    timerUpdate.Dispose();
    if (_onEndedTimer) {
        _onEndedTimer();
    }
    return true;
}
