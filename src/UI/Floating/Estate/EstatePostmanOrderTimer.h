#pragma once
// A countdown to a server time, ticking on the game clock's second; it tells
// once when the time is reached and stops.

#include "engine/core/Disposable.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <cstdint>

namespace engine {
class Text;
} // namespace engine

class EstatePostmanOrderTimer : public engine::Component {
public:
    static constexpr std::int64_t TickMilliseconds = 1000;

    // Set on the template.
    engine::Handle<engine::Text> _timerValueField;
    // Server seconds.
    std::int64_t endTime = 0;
    engine::Event<> OnTimerEndAction;

    void Init(std::int64_t end);
    // Restarts the ticking and shows the time at once.
    void TimerSubscribe();
    void OnUpdateValue();
    void Enable();
    void Disable();
    std::int64_t leftTime() const;

protected:
    void OnDestroy() override;

private:
    engine::Disposable _timerSubscription;
};
