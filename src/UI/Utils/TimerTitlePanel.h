#pragma once
// A title and a timer text refreshed at an interval until an end condition holds.

#include "engine/core/Disposable.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <string>

namespace engine {
class Text;
} // namespace engine

class TimerTitlePanel : public engine::Component {
public:
    // Raised on every tick, after the timer text is refreshed.
    engine::Event<> OnTimerEvent;

    void Setup(engine::Text* title, engine::Text* timer);
    // Shows title and ticks at once, then every checkIntervalSeconds, until
    // timerEnded answers true; a new Init replaces the running timer.
    void Init(const std::string& title, std::function<std::string()> timerText, std::function<bool()> timerEnded,
        std::function<void()> onEndedTimer = nullptr, float checkIntervalSeconds = 1.0f);

protected:
    void OnDestroy() override { timerUpdate.Dispose(); }

private:
    // True once the timer has ended.
    bool Tick();

    engine::Handle<engine::Text> textTitle;
    engine::Handle<engine::Text> textTimer;
    engine::Disposable timerUpdate;
    std::function<std::string()> _timerText;
    std::function<bool()> _timerEnded;
    std::function<void()> _onEndedTimer;
};
