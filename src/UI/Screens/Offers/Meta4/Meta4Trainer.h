#pragma once
// The trainer of the fourth meta event's camp: an idle pose per step of the
// event, the stopwatch loops and the whistles that start a training.

#include "User/Offers/Meta4State.h"

#include "engine/core/Promise.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <optional>
#include <string>

class SpineSkeletonGraphicAnimationController;

class Meta4Trainer : public engine::Component {
public:
    engine::Handle<SpineSkeletonGraphicAnimationController> trainer;

    void Hide();
    void Show();
    void ShowState(Meta4State state);
    void Idle1() { Loop("idle_1"); }
    void Idle2() { Loop("idle_2"); }
    void Idle3() { Loop("idle_3"); }
    void Timer1() { Loop("timer_1"); }
    void Timer2() { Loop("timer_2"); }
    void Timer3() { Loop("timer_3"); }
    // Resolved when the whistle is over and the stopwatch loops.
    engine::Promise<void> WheelWhistle() { return Whistle("whistle_1", "timer_1"); }
    engine::Promise<void> PoolWhistle() { return Whistle("whistle_2", "timer_2"); }

protected:
    void OnDestroy() override;

private:
    void Loop(const std::string& animation);
    engine::Promise<void> Whistle(const std::string& whistle, const std::string& timer);

    std::optional<engine::Promise<void>> _activePromise;
};
