/*
 * Counts down to endTime: each tick recomputes the time left, rewrites the text and, at zero, ends
 * the ticking and raises the event.
 */
#include "UI/Floating/Estate/EstatePostmanOrderTimer.h"

#include "Core/GameTime.h"
#include "Utils/TextFormatting.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <algorithm>

void EstatePostmanOrderTimer::Init(std::int64_t end)
{
    endTime = end;
    TimerSubscribe();
}

void EstatePostmanOrderTimer::TimerSubscribe()
{
    _timerSubscription.Dispose();
    _timerSubscription = GameTime::Subscribe([this] { OnUpdateValue(); }, TickMilliseconds);
    // Comes after the subscription is stored, so that an end time already past can dispose it.
    OnUpdateValue();
}

void EstatePostmanOrderTimer::OnUpdateValue()
{
    const std::int64_t left = leftTime();
    if (engine::Text* text = _timerValueField.Get()) {
        text->SetText(TextFormatting::GetNumericTime(left, false, true));
    }
    if (left == 0) {
        // Stops before raising the event, whose handler may close the panel.
        _timerSubscription.Dispose();
        OnTimerEndAction.Invoke();
    }
}

void EstatePostmanOrderTimer::Enable()
{
    GetGameObject().SetActive(true);
    TimerSubscribe();
}

void EstatePostmanOrderTimer::Disable()
{
    _timerSubscription.Dispose();
    GetGameObject().SetActive(false);
}

// A late tick still gives exactly zero: end 100 at time 102 yields 0, not -2.
std::int64_t EstatePostmanOrderTimer::leftTime() const { return std::max<std::int64_t>(0, endTime - GameTime::Now()); }

void EstatePostmanOrderTimer::OnDestroy() { _timerSubscription.Dispose(); }
